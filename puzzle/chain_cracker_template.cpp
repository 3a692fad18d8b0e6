// "ChainCracker": a dull gold snap and broken links falling away.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/chain_cracker_handler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

void RegisterChainCrackerTemplate() {
  engine::Resources::RegisterTemplate(ChainCrackerHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<ChainCrackerHandler>();
    // The flash ends at 0.3 s and the links live 0.7 s, both within the handler's 1.2 s, so the
    // effect does not go back to its pool while still visible.
    EffectParts::Flash(root, "snap", {.color = {0.85f, 0.7f, 0.35f, 1}, .fromScale = 0.7f, .toScale = 1.5f, .duration = 0.3f});
    // Gravity is positive here, which makes the links fall; the fire effects use a negative value
    // for their rising embers.
    EffectParts::Burst(root, "links",
                       {.sprite = "fx_ring",
                        .color = engine::MinMaxColor(Color(0.55f, 0.45f, 0.3f, 1), Color(0.9f, 0.78f, 0.45f, 1)),
                        .count = 7,
                        .speed = 2.8f,
                        .lifetime = 0.7f,
                        .size = 0.35f,
                        .gravity = 8},
                       {0, 0, -0.01f});
  });
}
