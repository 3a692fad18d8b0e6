// "DropAnimation": a pale puff where a dropped bubble starts to fall, with a few drops falling after it.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/drop_animation_handler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::GameObject;

void RegisterDropAnimationTemplate() {
  engine::Resources::RegisterTemplate(DropAnimationHandler::kTemplateName, [](GameObject& root) {
    auto* handler = root.AddComponent<DropAnimationHandler>();
    GameObject* drop = GameObject::Create("drop", &root);
    // Grows and fades within 0.35 s, and the drops below live 0.55 s, so both are over before the
    // handler's 1 s lifetime ends.
    EffectParts::Flash(*drop, "puff",
                       {.sprite = "fx_ring_thin", .color = {0.85f, 0.9f, 1, 1}, .fromScale = 0.8f, .toScale = 1.5f,
                        .duration = 0.35f, .fromAlpha = 0.8f});
    EffectParts::Burst(*drop, "drops",
                       {.color = engine::Color(0.9f, 0.95f, 1, 0.9f), .count = 6, .speed = 1.6f, .lifetime = 0.55f,
                        .size = 0.18f, .gravity = 7},
                       {0, 0, -0.01f});
    // Puff and drops both hang under this one object, so the handler's off-and-on switch restarts
    // the flash and the burst together; a piece placed directly under root would miss it.
    handler->drop = drop;
  });
}
