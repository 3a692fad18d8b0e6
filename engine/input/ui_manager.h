#pragma once
// The 2D toolkit's input manager: once a frame, in the toolkit's input event, it follows the first
// touch and drives the UI items under it. The item under a screen point is found by a ray from each
// camera that covers the point, the deepest camera first; the first camera whose ray hits any collider
// decides, and the nearest collider it hits takes the touch. A collider without an item (a curtain)
// therefore swallows touches meant for what lies behind it. Only one item is pressed at a time.

#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class BoxCollider;
class Camera;
class UIItem;

class UIManager {
 public:
  // The toolkit's UI frame time: unscaled seconds since the last frame, so widgets animate at time
  // scale 0 too.
  static float deltaTime();

  // The enabled item that would take a touch at this screen point (pixels, origin bottom left).
  static UIItem* HitTest(Vector2 screenPoint);
  // The collider that decides that touch (an item's, a curtain's, any other), or none.
  static BoxCollider* HitCollider(Vector2 screenPoint);
  // The item the current touch went down on, while that touch lasts.
  static UIItem* PressedItem();

  // The per-frame step; the toolkit's input event runs it once any item is enabled.
  static void Process();
  static void EnsureHooked();
  // An item going away is dropped without events.
  static void Forget(const UIItem* item);
  static void Reset();
};

}  // namespace engine
