#pragma once
// What a UI event carries: the pointer's positions in screen pixels (origin bottom left) and the
// objects it pressed, dragged or hovers; or a navigation direction.

#include "engine/game_object.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"

namespace engine {

struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position{};
  Vector2 pressPosition{};
  Vector2 delta{};
  int clickCount = 0;
  float clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  Ref<GameObject> pointerEnter;     // under the pointer
  Ref<GameObject> pointerPress;     // got the press (the handler)
  Ref<GameObject> rawPointerPress;  // was hit by the press
  Ref<GameObject> pointerDrag;      // is being dragged
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector{};
};

// One graphic under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  int sortingOrder = 0;
  Vector2 screenPosition{};
};

}  // namespace engine
