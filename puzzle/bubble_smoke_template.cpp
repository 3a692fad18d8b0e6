// "BubbleSmoke": the puff a bubble view plays on itself (PlaySmoke). Instantiated, not pooled, so it
// removes itself once its last particle has faded.

#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/particle_auto_destroy.h"
#include "puzzle/puzzle_templates.h"

void RegisterBubbleSmokeTemplate() {
  engine::Resources::RegisterTemplate("BubbleSmoke", [](engine::GameObject& root) {
    const engine::MinMaxColor grey({0.85f, 0.85f, 0.88f, 0.8f}, {0.6f, 0.6f, 0.65f, 0.6f});
    EffectParts::BurstOn(root, {.color = grey, .count = 10, .speed = 1.2f, .lifetime = 0.6f, .size = 0.35f,
                                .onShow = false});  // the view plays it
    root.AddComponent<ParticleAutoDestroy>();
  });
}
