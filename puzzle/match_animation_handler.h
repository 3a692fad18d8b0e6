#pragma once
// The pooled effect "MatchAnimation": the pop of an ordinary bubble (its burst in the bubble's colour)
// or of a rainbow hit (the rainbow burst), and of every clear-bonus bubble. Back in the pool 1 s after
// it starts.

#include <array>
#include <cstdint>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "puzzle/pooled_effect.h"

class MatchAnimationHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "MatchAnimation";
  static constexpr float kLifetime = 1.0f;
  static constexpr float kAlphaHigh = 168.0f / 255.0f;  // the second burst's two alphas
  static constexpr float kAlphaLow = 121.0f / 255.0f;

  engine::Ref<engine::GameObject> matchEffect;    // hidden between uses
  engine::Ref<engine::GameObject> rainbowEffect;  // hidden between uses
  engine::Ref<engine::ParticleSystem> particle1;  // inside matchEffect
  engine::Ref<engine::ParticleSystem> particle2;  // inside matchEffect
  // By colour number: red, green, blue, orange, pink, sky.
  std::array<engine::Color, 6> matchColors{{
      {228 / 255.0f, 0, 12 / 255.0f},
      {85 / 255.0f, 229 / 255.0f, 55 / 255.0f},
      {20 / 255.0f, 55 / 255.0f, 227 / 255.0f},
      {254 / 255.0f, 150 / 255.0f, 34 / 255.0f},
      {250 / 255.0f, 0, 172 / 255.0f},
      {0, 185 / 255.0f, 207 / 255.0f},
  }};

  // The coloured pop for colour number 0..5; a colour code of two colours (10..98) takes its units
  // digit, anything else colour 0.
  void StartAnimation(int32_t color);
  void StartRainbowAnimation();
  // Hides both bursts. (Not Reset: that is the pool's hook that brings the object back.)
  void ResetAnimation();
  // Back to the pool.
  void Destroy() { ReturnToPool(); }
};
