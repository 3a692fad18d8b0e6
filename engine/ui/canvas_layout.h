#pragma once
// Lays out the canvas tree each time it is asked: walks every root canvas depth first, computing each
// element's place from its rect transform, the canvas groups and masks above it, and lists the
// graphics in drawing order (layers by render mode, then sorting order; inside a layer, parents before
// children). Drawing and the pointer both use that list.

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace engine {

class CanvasLayout {
 public:
  static CanvasFrame FrameOf(const Canvas& root);
  static UiSpace RootSpace(const Canvas& root);
  static UiSpace ChildSpace(const UiSpace& parent, const GameObject& child);
  // The space of any object under a canvas; false when none is above it.
  static bool SpaceOf(const GameObject& go, UiSpace& space, CanvasFrame& frame);
  static void Corners(const UiSpace& space, const CanvasFrame& frame, std::array<Vector2, 4>& screenCorners);
  // The screen box around those corners.
  static Rect BoxOf(const std::array<Vector2, 4>& screenCorners);

  // This frame's graphics in drawing order (storage reused between calls).
  static const std::vector<UiElement>& Collect();
  // Appends the canvas layer of the frame.
  static void Draw(DrawList& list);
};

}  // namespace engine
