// "BurningSmall": the burst of a bubble caught in a fire blast, drawn three cells wide for the 0.3 scale
// its caller gives it: an orange fireball with a yellow core, and embers.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/burning_small_handler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

void RegisterBurningSmallTemplate() {
  engine::Resources::RegisterTemplate(BurningSmallHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<BurningSmallHandler>();
    EffectParts::Flash(root, "fire",
                       {.sprite = "fx_disc", .color = {1, 0.45f, 0.1f, 1}, .fromScale = 1.5f, .toScale = 4, .duration = 0.4f});
    EffectParts::Flash(root, "core",
                       {.sprite = "fx_disc", .color = {1, 0.9f, 0.35f, 1}, .fromScale = 0.8f, .toScale = 2.5f, .duration = 0.3f},
                       {0, 0, -0.01f});
    EffectParts::Burst(root, "embers",
                       {.color = engine::MinMaxColor(Color(1, 0.3f, 0.05f, 1), Color(1, 0.8f, 0.2f, 1)),
                        .count = 8,
                        .speed = 1.8f,
                        .lifetime = 0.5f,
                        .size = 0.2f,
                        .gravity = -2},
                       {0, 0, -0.02f});
  });
}
