#pragma once
// The pooled effect "BurningSmall": a pop inside a fire blast; back in the pool 2.0 s after Play.

#include "puzzle/timed_effect_handler.h"

class BurningSmallHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "BurningSmall";
  static constexpr float kLifetime = 2.0f;
  BurningSmallHandler() : TimedEffectHandler(kLifetime, "BurningSmallHandler") {}
};
