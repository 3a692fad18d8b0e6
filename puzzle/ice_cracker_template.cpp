// "IceCracker": a pale blue flash and ice shards that burst out and fall.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/ice_cracker_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

// The root gets its handler first, then the flash and the shards. They are set to 0.3 s and 0.8 s,
// inside the handler's 2.0 s; a part made longer than that would be cut off when the object goes
// back to the pool.
void RegisterIceCrackerTemplate() {
  engine::Resources::RegisterTemplate(IceCrackerHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<IceCrackerHandler>();
    EffectParts::Flash(root, "flash",
                       {.sprite = "fx_star", .color = {0.75f, 0.92f, 1, 1}, .fromScale = 0.7f, .toScale = 1.5f, .duration = 0.3f});
    // The z of -0.01 keeps the shards off the plane of the flash.
    EffectParts::Burst(root, "shards",
                       {.sprite = "fx_shard",
                        .color = engine::MinMaxColor(Color(1, 1, 1, 1), Color(0.55f, 0.85f, 1, 1)),
                        .count = 10,
                        .speed = 3,
                        .lifetime = 0.8f,
                        .size = 0.4f,
                        .gravity = 8},
                       {0, 0, -0.01f});
  });
}
