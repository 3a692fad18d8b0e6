#pragma once
// The pooled effect "MagicPang": a magic bubble going off; back in the pool 1.0 s after Play.

#include "puzzle/timed_effect_handler.h"

class MagicPangHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "MagicPang";
  static constexpr float kLifetime = 1.0f;
  MagicPangHandler() : TimedEffectHandler(kLifetime, "MagicPangHandler") {}
};
