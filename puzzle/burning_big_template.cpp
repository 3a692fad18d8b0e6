// "BurningBig": the fire bubble's blast, two rings of cells wide: a red-orange shock ring, an orange
// fireball with a yellow core and a shower of rising embers.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/burning_big_handler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

void RegisterBurningBigTemplate() {
  engine::Resources::RegisterTemplate(BurningBigHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<BurningBigHandler>();
    EffectParts::Flash(root, "shock", {.color = {1, 0.3f, 0.1f, 1}, .fromScale = 1, .toScale = 6.5f, .duration = 0.45f});
    EffectParts::Flash(root, "fire",
                       {.sprite = "fx_disc", .color = {1, 0.5f, 0.1f, 1}, .fromScale = 1, .toScale = 5, .duration = 0.55f,
                        .fromAlpha = 0.9f},
                       {0, 0, -0.01f});
    EffectParts::Flash(root, "core",
                       {.sprite = "fx_disc", .color = {1, 0.92f, 0.45f, 1}, .fromScale = 0.6f, .toScale = 3, .duration = 0.4f},
                       {0, 0, -0.02f});
    EffectParts::Burst(root, "embers",
                       {.color = engine::MinMaxColor(Color(1, 0.25f, 0.05f, 1), Color(1, 0.85f, 0.25f, 1)),
                        .count = 30,
                        .speed = 5,
                        .lifetime = 0.8f,
                        .size = 0.35f,
                        .gravity = -3},
                       {0, 0, -0.03f});
  });
}
