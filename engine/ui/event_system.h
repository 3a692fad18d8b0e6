#pragma once
// Routes the pointer to the canvas: each frame (in the input phase, after the input state) it finds
// the topmost graphic under the pointer and sends enter/exit, down, up, click and drag events to the
// handlers on that object or the nearest ancestor that has them. Only the topmost hit gets the
// pointer: a control under a non-interactable group still swallows it, a group that does not block
// raycasts lets it through. It also tracks the selected object (keyboard focus). Tools and the test
// bridge can send events to an object directly or tap at a screen point.

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/event_data.h"

namespace engine {

class EventSystem {
 public:
  static GameObject* currentSelectedGameObject();
  // Sends deselect to the old selection and select to the new one.
  static void SetSelectedGameObject(GameObject* go);
  // Pixels the pointer must travel before a press becomes a drag.
  static int pixelDragThreshold();
  static void SetPixelDragThreshold(int px);

  // Graphics under a screen point (origin bottom left), topmost first; the buffer is cleared first.
  static int RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
  // The object that gets the pointer at a point: the topmost graphic that blocks raycasts, or none.
  static GameObject* Raycast(Vector2 screenPoint);
  // Whether the pointer is over a canvas graphic this frame.
  static bool IsPointerOverGameObject();

  // A whole tap at a screen point, at once: down, up and click as the pointer would send them.
  // Returns the object hit (none when the point hits no graphic).
  static GameObject* SimulateTap(Vector2 screenPoint);
  // One event to the handlers on exactly this object; false when it has none.
  static bool SendPointerDown(GameObject* target, PointerEventData& data);
  static bool SendPointerUp(GameObject* target, PointerEventData& data);
  static bool SendPointerClick(GameObject* target, PointerEventData& data);
  static bool SendMove(GameObject* target, AxisEventData& data);
  static bool SendSubmit(GameObject* target);

  // The per-frame pointer step (the input phase runs it once a canvas is enabled).
  static void Process();
  static void EnsureHooked();
  static void Reset();
};

}  // namespace engine
