#pragma once
// Where the canvas layout put things this frame. A space maps an element's own units (origin at its
// pivot) to its root canvas's units; a canvas frame maps root units to the screen and the world.

#include <array>

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_view.h"
#include "engine/ui/canvas.h"

namespace engine {

class GameObject;
class Graphic;

struct UiSpace {
  Vector2 offset{};    // root position of the local origin
  Vector2 scale{1, 1}; // root units per local unit
  Rect rect{};         // the element's rectangle in local units

  Vector2 ToRoot(Vector2 local) const { return offset + Vector2::Scale(scale, local); }
};

struct CanvasFrame {
  const Canvas* root = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  float scaleFactor = 1;
  Rect pixelRect{};
  bool hasView = false;  // a camera converts world points
  CameraView view;
  Matrix4x4 rootToWorld;

  Vector2 ToScreen(Vector2 rootPoint) const;
  Vector3 ToWorld(Vector2 rootPoint) const;
};

struct UiElement {
  GameObject* gameObject = nullptr;
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;       // the layer it is drawn in
  const CanvasFrame* frame = nullptr;   // its root canvas's frame
  int sortingOrder = 0;
  UiSpace space;
  std::array<Vector2, 4> corners{};  // screen: lower-left, lower-right, upper-left, upper-right
  Rect screen{};                      // screen box (origin bottom left)
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip{};                        // screen
  int rank = 0;                       // layer rank, for ordering
  int index = 0;                      // walk order within the frame
};

}  // namespace engine
