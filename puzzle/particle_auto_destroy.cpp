/*
 * Looks the particle system up once at start, then polls it on each update.
 */
#include "puzzle/particle_auto_destroy.h"

#include "engine/game_object.h"

void ParticleAutoDestroy::Start() { ps = GetComponent<engine::ParticleSystem>(); }

void ParticleAutoDestroy::Update() {
  if (ps && !ps->IsAlive()) engine::Object::Destroy(gameObject());
}
