/*
 * The first late update after each showing clears any particles left over and starts the burst
 * afresh.
 */
#include "puzzle/burst_on_show.h"

#include "engine/game_object.h"
#include "engine/render/particle_system.h"

void BurstOnShow::LateUpdate() {
  if (!pending_) return;
  pending_ = false;
  if (auto* ps = GetComponent<engine::ParticleSystem>()) {
    ps->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
    ps->Play(false);
  }
}
