#pragma once
// Removes an instantiated (not pooled) particle object after the duration of its particle system.

#include "engine/component.h"

class DestroyParticles : public engine::Component {
 public:
  void Start() override;
};
