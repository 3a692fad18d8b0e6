#pragma once
// Where a canvas element sits inside its parent's rectangle: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond
// the anchors' span. Units are canvas units (screen pixels divided by the canvas's scale factor). The
// object's transform scale applies about the pivot; its transform position plays no part.

#include <array>

#include "engine/ui/ui_behaviour.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Canvas;

class RectTransform : public UIBehaviour {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() : UIBehaviour(UiPart::RectTransform) {}

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
  void SetOffsetMax(Vector2 v);
  // Stretches across the whole parent (anchors 0..1, zero offsets).
  void StretchToParent();
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Where its pivot sits in the parent's rectangle, counted from the parent's pivot: a canvas
  // element's local position. Setting it moves the anchored position.
  Vector2 localPosition() const { return AnchorReference() + anchoredPosition_; }
  void SetLocalPosition(Vector2 p) { anchoredPosition_ = p - AnchorReference(); }

  // Its rectangle in its own units, relative to the pivot.
  Rect rect() const;
  // Its rectangle on the screen in pixels (origin bottom left), scales applied.
  Rect ScreenRect() const;
  // Lower-left, upper-left, upper-right, lower-right in world space: screen pixels (z 0) on an overlay
  // canvas, points on the camera's canvas plane, or the world-space canvas's points.
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  // The nearest canvas among the object and its ancestors.
  Canvas* canvas() const;

 private:
  // The point of the parent's rectangle the anchored position counts from.
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
