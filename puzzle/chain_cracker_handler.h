#pragma once
// The pooled effect "ChainCracker": a chain breaking; back in the pool 1.2 s after Play.

#include "puzzle/timed_effect_handler.h"

class ChainCrackerHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "ChainCracker";
  static constexpr float kLifetime = 1.2f;
  ChainCrackerHandler() : TimedEffectHandler(kLifetime, "ChainCrackerHandler") {}
};
