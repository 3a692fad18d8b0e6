#pragma once
// The pooled effect "BurningBig": a fire bubble going off; back in the pool 2.0 s after Play.

#include "puzzle/timed_effect_handler.h"

class BurningBigHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "BurningBig";
  static constexpr float kLifetime = 2.0f;
  BurningBigHandler() : TimedEffectHandler(kLifetime, "BurningBigHandler") {}
};
