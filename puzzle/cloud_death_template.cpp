// "CloudDeath": the puff of a cloud bursting, instantiated where the cloud stood. Not pooled, so it
// removes itself once its last particle has faded.

#include "engine/resources.h"
#include "puzzle/particle_burst.h"
#include "puzzle/puzzle_templates.h"

void RegisterCloudDeathTemplate() {
  engine::Resources::RegisterTemplate("CloudDeath", [](engine::GameObject& root) {
    const engine::MinMaxColor white({1, 1, 1, 0.95f}, {0.85f, 0.9f, 1, 0.8f});
    ParticleBurst{0.5f, 0.7f, 2.5f, 0.5f, white, 16, true}.Build(root);
  });
}
