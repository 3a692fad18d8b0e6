#pragma once
// The driver's finger: touches go into the engine's input queue as a phone's touch screen would put
// them there, so the game reads them where it reads every finger (the canvas UI's event system, the
// 2D toolkit's items, the input manager the puzzle aims with), and each arrives exactly once. The
// queue applies them at the start of the next frame and holds back one that would hide another of
// the same frame, so a down and an up sent in a row are two frames apart, never merged.

#include "engine/math/vector2.h"

namespace Tapwire {

class BridgeFinger {
 public:
  // Apart from the mouse's stand-in touch (0) and the window's first fingers.
  static constexpr int kFingerId = 10;

  static void Down(engine::Vector2 screenPoint);
  // Nothing moves while the finger is up.
  static void Move(engine::Vector2 screenPoint);
  // Nothing happens while the finger is up.
  static void Up(engine::Vector2 screenPoint);
};

}  // namespace Tapwire
