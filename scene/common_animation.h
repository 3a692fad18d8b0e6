#pragma once
// A blinking fade of one sprite, for any screen: from opaque white down to alpha 0.3 in gapTime and
// back up in gapTime, without end until stopped (where it stops, the colour stays).

#include "engine/render/sprite_renderer.h"

class CommonAnimation {
 public:
  static constexpr float kLowAlpha = 0.3f;

  static void StartFadeInOutAnimation(engine::SpriteRenderer* sprite, float gapTime);
  static void StopFadeInOutAnimation(engine::SpriteRenderer* sprite);
};
