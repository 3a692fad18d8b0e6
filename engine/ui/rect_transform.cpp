/*
 * Converts between the stored anchors, pivot, position and size and the rectangles callers ask
 * for. Actual placement comes from CanvasLayout::SpaceOf, asked afresh on each call. When that
 * fails, some methods fall back on the stored values and others return zeros.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"

namespace engine {

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, position 0
// and size 100, changing the offset from -50 to -30 gives size 80 and position 10, so offsetMax is
// still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2::Scale(d, pivot_);
}

void RectTransform::StretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
}

// The stored size is what goes beyond the anchors' span: for 300 in a parent 400 wide with anchors
// 0 and 1, it is 300 - 400 = -100. Without a laid-out parent the span counts as 0.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  UiSpace parent;
  CanvasFrame frame;
  float parentSize = 0;
  if (GameObject* p = gameObject()->parent(); p && CanvasLayout::SpaceOf(*p, parent, frame))
    parentSize = axis == Axis::Horizontal ? parent.rect.width : parent.rect.height;
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - parentSize * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parentSize * (anchorMax_.y - anchorMin_.y);
}

Vector2 RectTransform::AnchorReference() const {
  GameObject* p = gameObject()->parent();
  if (!p) return {};
  UiSpace space;
  CanvasFrame frame;
  Rect pr;
  if (CanvasLayout::SpaceOf(*p, space, frame))
    pr = space.rect;
  else if (auto* prt = p->GetComponent<RectTransform>())
    pr = prt->rect();
  else
    return {};
  // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.25, it lies a
  // quarter of the way across the parent.
  Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect RectTransform::rect() const {
  UiSpace space;
  CanvasFrame frame;
  if (CanvasLayout::SpaceOf(*gameObject(), space, frame)) return space.rect;
  // Outside a canvas the anchors' span is unknown, so the stored size alone gives the rectangle.
  return {-sizeDelta_.x * pivot_.x, -sizeDelta_.y * pivot_.y, sizeDelta_.x, sizeDelta_.y};
}

Rect RectTransform::ScreenRect() const {
  UiSpace space;
  CanvasFrame frame;
  if (!CanvasLayout::SpaceOf(*gameObject(), space, frame)) return {};
  std::array<Vector2, 4> c;
  CanvasLayout::Corners(space, frame, c);
  return CanvasLayout::BoxOf(c);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  UiSpace space;
  CanvasFrame frame;
  if (!CanvasLayout::SpaceOf(*gameObject(), space, frame)) {
    corners = {};
    return;
  }
  Rect r = space.rect;
  // This order runs round the rectangle, unlike the row by row order of Image's quads.
  Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) corners[i] = frame.ToWorld(space.ToRoot(local[i]));
}

Canvas* RectTransform::canvas() const {
  for (GameObject* go = gameObject(); go; go = go->parent())
    if (Canvas* c = go->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace engine
