#pragma once
// Removes an instantiated (not pooled) particle object once its particle system has finished and its
// last particle is gone.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"

class ParticleAutoDestroy : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;

  void Start() override;
  void Update() override;
};
