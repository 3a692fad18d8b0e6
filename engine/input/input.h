#pragma once
// What the player is doing this frame: touches with their phases, mouse buttons and position, keys
// and typed text. Devices (the window front end, tests) push events into a queue; the engine's input
// phase applies them at the start of the next frame, so the state holds still for the whole frame.
// An event that would hide another of the same frame (a touch or button that goes down and up, a key
// pressed and released) waits, with everything after it, for the following frame, so no phase is
// ever lost. Positions are pixels with the origin at the bottom left. Main thread only.
//
// The mouse stands in for touch 0 while no real finger is down (desktop play), and the first finger
// drives mouse button 0 (code that reads the pointer works on touch screens); both can be turned off.

#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Input {
 public:
  // Touches of this frame; with multi-touch off only the first one counts.
  static int touchCount();
  // Out of range gives a default touch and an error.
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  // Buttons 0 (primary), 1 (secondary), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  // Wheel travel of this frame in notches: y > 0 rolled away from the player, x > 0 tilted right.
  static Vector2 mouseScrollDelta();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  static bool mouseAsTouch();
  static void SetMouseAsTouch(bool on);
  static bool touchesAsMouse();
  static void SetTouchesAsMouse(bool on);

  // The event queue.
  static void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void PushMouseButton(int button, bool down, Vector2 position);
  static void PushMouseMove(Vector2 position);
  static void PushMouseWheel(Vector2 notches);
  static void PushKey(KeyCode key, bool down);
  static void PushText(std::string_view utf8);
  // Conveniences for tests: a key press and release, a touch down and up (each over two frames).
  static void PushKeyPress(KeyCode key);
  static void PushTap(Vector2 position, int fingerId = 0);
  static int queuedEvents();

  // The input phase: ages last frame's state and applies the queue. The engine runs it once a frame
  // once anything has been pushed; exposed for tools that drive input by hand.
  static void ApplyQueuedEvents();
  // Makes sure the engine's input phase runs ApplyQueuedEvents (done by every push).
  static void EnsureHooked();
  static void Reset();
};

}  // namespace engine
