/*
 * Schedules its object's destruction on Start, with no delay when there is no particle system.
 */
#include "puzzle/destroy_particles.h"

#include "engine/game_object.h"
#include "engine/render/particle_system.h"

void DestroyParticles::Start() {
  const auto* ps = GetComponent<engine::ParticleSystem>();
  engine::Object::Destroy(gameObject(), ps ? ps->main().duration : 0.0f);
}
