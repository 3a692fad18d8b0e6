#pragma once
// Streaks that sweep right to left across their object without end while it is enabled: each sprite of
// `particleList` starts at `rightX`, runs to `leftX` in 0.4..0.6 s with a random look and length, and
// starts again; sprite i first starts i x 0.1 s after the others.

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"

class LineParticle : public engine::Component {
 public:
  static constexpr float kStagger = 0.1f;
  static constexpr float kDepth = -0.5f;

  std::vector<engine::Ref<engine::SpriteRenderer>> particleList;
  float leftX = -22;
  float rightX = 8;

  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }

  void StartAnimation();
  void StopAnimation();
  // Local position (0, y, -0.5), keeping the sprite's y.
  void InitPosition(engine::SpriteRenderer* sprite);
  void StartTween(engine::SpriteRenderer* sprite, int index);
  // Stops the sprite's sweep where it stands.
  void StopTween(engine::SpriteRenderer* sprite);
};
