#pragma once
// One finger on the screen during one frame. Positions are pixels, origin bottom left.

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 rawPosition{};    // where it went down
  Vector2 deltaPosition{};  // moved since the last frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
