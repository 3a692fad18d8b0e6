#pragma once
// The pooled effect "WoodCrash": a wood bubble hit or broken. Play bursts its splinters (`death`); back
// in the pool 1.2 s later.

#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "puzzle/timed_effect_handler.h"

class WoodCrashHandler : public TimedEffectHandler {
 public:
  static constexpr const char* kTemplateName = "WoodCrash";
  static constexpr float kLifetime = 1.2f;

  engine::Ref<engine::ParticleSystem> death;

  WoodCrashHandler() : TimedEffectHandler(kLifetime, "WoodCrashHandler") {}
  using TimedEffectHandler::Play;
  // `isDeath` (the wood rules pass true) changes nothing.
  void Play(bool isDeath) {
    (void)isDeath;
    TimedEffectHandler::Play();
  }

 protected:
  void OnPlay() override {
    if (death) death->Play();
  }
};
