// "CloudDeath": the puff of a cloud bursting, instantiated where the cloud stood. Not pooled, so it
// removes itself once its last particle has faded.

#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/particle_auto_destroy.h"
#include "puzzle/puzzle_templates.h"

void RegisterCloudDeathTemplate() {
  engine::Resources::RegisterTemplate("CloudDeath", [](engine::GameObject& root) {
    const engine::MinMaxColor white({1, 1, 1, 0.95f}, {0.85f, 0.9f, 1, 0.8f});
    EffectParts::BurstOn(root, {.color = white, .count = 16, .speed = 2.5f, .lifetime = 0.7f, .size = 0.5f});
    root.AddComponent<ParticleAutoDestroy>();
  });
}
