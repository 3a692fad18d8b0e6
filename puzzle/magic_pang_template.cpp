// "MagicPang": the magic bubble's burst: a violet star and ring opening up, and pink and violet stars
// flying out.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/magic_pang_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

// Registers the builder that fills a new MagicPang root with its handler and three effect parts.
// Two flashes start at half size, the ring growing to 3.5 and the star to 2.8, and one burst
// throws out 16 stars tinted between violet and pink. The parts step by -0.01 in z, so that no two
// share a depth.
void RegisterMagicPangTemplate() {
  engine::Resources::RegisterTemplate(MagicPangHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<MagicPangHandler>();
    EffectParts::Flash(root, "ring", {.color = {0.7f, 0.35f, 1, 1}, .fromScale = 0.5f, .toScale = 3.5f, .duration = 0.45f});
    EffectParts::Flash(root, "star",
                       {.sprite = "fx_star", .color = {0.85f, 0.55f, 1, 1}, .fromScale = 0.5f, .toScale = 2.8f, .duration = 0.4f},
                       {0, 0, -0.01f});
    EffectParts::Burst(root, "stars",
                       {.sprite = "fx_star",
                        .color = engine::MinMaxColor(Color(0.65f, 0.3f, 1, 1), Color(1, 0.5f, 0.85f, 1)),
                        .count = 16,
                        .speed = 4,
                        .lifetime = 0.6f,
                        .size = 0.35f},
                       {0, 0, -0.02f});
  });
}
