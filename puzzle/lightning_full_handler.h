#pragma once
// The pooled effect "LightningFull": a lightning bubble going off, across the board's row; back in the
// pool 2.0 s after Play.

#include "puzzle/timed_effect_handler.h"

class LightningFullHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "LightningFull";
  static constexpr float kLifetime = 2.0f;
  LightningFullHandler() : TimedEffectHandler(kLifetime, "LightningFullHandler") {}
};
