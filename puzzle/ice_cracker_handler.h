#pragma once
// The pooled effect "IceCracker": an ice bubble hit or popped; back in the pool 2.0 s after Play.

#include "puzzle/timed_effect_handler.h"

class IceCrackerHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "IceCracker";
  static constexpr float kLifetime = 2.0f;
  IceCrackerHandler() : TimedEffectHandler(kLifetime, "IceCrackerHandler") {}
};
