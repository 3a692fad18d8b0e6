// "PaintChange": a bright ring and a splash of colours around a bubble that takes new colours; a child
// of the bubble.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/paint_change_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

void RegisterPaintChangeTemplate() {
  engine::Resources::RegisterTemplate(PaintChangeHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<PaintChangeHandler>();
    EffectParts::Flash(root, "ring", {.color = {1, 0.95f, 0.7f, 1}, .fromScale = 0.6f, .toScale = 1.6f, .duration = 0.35f});
    EffectParts::Burst(root, "splash",
                       {.color = engine::MinMaxColor(Color(1, 0.3f, 0.6f, 1), Color(0.3f, 0.85f, 1, 1)),
                        .count = 10,
                        .speed = 2.2f,
                        .lifetime = 0.5f,
                        .size = 0.25f},
                       {0, 0, -0.01f});
  });
}
