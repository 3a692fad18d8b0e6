#pragma once
// One finger on the screen during one frame. Positions are pixels, origin bottom left.

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The phase's name as logs and tools show it ("Began", "Moved", ...).
inline const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "Unknown";
}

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
