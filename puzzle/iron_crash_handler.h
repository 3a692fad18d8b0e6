#pragma once
// The pooled effect "IronCrash": a metal bubble hit; back in the pool 1.2 s after Play.

#include "puzzle/timed_effect_handler.h"

class IronCrashHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "IronCrash";
  static constexpr float kLifetime = 1.2f;
  IronCrashHandler() : TimedEffectHandler(kLifetime, "IronCrashHandler") {}
};
