// "BubbleSmoke": the puff a bubble view plays on itself (PlaySmoke). Instantiated, not pooled, so it
// removes itself once its last particle has faded.

#include "engine/resources.h"
#include "puzzle/particle_burst.h"
#include "puzzle/puzzle_templates.h"

void RegisterBubbleSmokeTemplate() {
  engine::Resources::RegisterTemplate("BubbleSmoke", [](engine::GameObject& root) {
    const engine::MinMaxColor grey({0.85f, 0.85f, 0.88f, 0.8f}, {0.6f, 0.6f, 0.65f, 0.6f});
    ParticleBurst{0.4f, 0.6f, 1.2f, 0.35f, grey, 10, false}.Build(root);
  });
}
