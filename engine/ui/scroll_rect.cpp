/*
 * Moves a content rectangle behind a viewport by dragging, by inertia after release, or by a
 * normalized position set from code. All three go through MoveContent, which works in screen
 * pixels, applies the axis switches and limits, and raises onValueChanged. reportedContent_ holds
 * the last position accounted for, so LateUpdate can notice when other code has moved the content
 * and report that as well.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Recording the position here keeps a change of content from being reported as a move.
void ScrollRect::SetContent(RectTransform* rt) {
  content_ = rt;
  if (rt) reportedContent_ = rt->anchoredPosition();
}

void ScrollRect::OnEnable() {
  if (content_) reportedContent_ = content_->anchoredPosition();
}

void ScrollRect::ReportOutsideMove() {
  if (!content_ || content_->anchoredPosition() == reportedContent_) return;
  reportedContent_ = content_->anchoredPosition();
  onValueChanged_.Invoke(normalizedPosition());
}
void ScrollRect::SetViewport(RectTransform* rt) { viewport_ = rt; }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

// Screen pixels per unit of the content's anchored position. In world space the canvas scale
// factor is left out, and without a laid-out parent pixels and units count as equal.
Vector2 ScrollRect::ContentUnitScale() const {
  UiSpace parent;
  CanvasFrame frame;
  GameObject* p = content_ ? content_->gameObject()->parent() : nullptr;
  if (!p || !CanvasLayout::SpaceOf(*p, parent, frame)) return {1, 1};
  float sf = frame.mode == RenderMode::WorldSpace ? 1 : frame.scaleFactor;
  return {parent.scale.x * sf, parent.scale.y * sf};
}

// 0 aligns the lower or left edges and 1 the upper or right ones. Content 300 wide starting at -50
// in a viewport 100 wide at 0 gives 50 / 200 = 0.25. An axis on which the content does not
// overflow reads 0.
Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = viewport();
  if (!content_ || !view) return {};
  Rect c = content_->ScreenRect(), v = view->ScreenRect();
  float hx = c.width - v.width, hy = c.height - v.height;
  return {hx > 0 ? (v.xMin() - c.xMin()) / hx : 0, hy > 0 ? (v.yMin() - c.yMin()) / hy : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
  RectTransform* view = viewport();
  if (!content_ || !view) return;
  Rect c = content_->ScreenRect(), v = view->ScreenRect();
  Vector2 shift{};
  // Solves the formula above for the content's edge: for target 0.5 with the same numbers, the
  // edge must be at -100, so the shift is -50.
  if (float hx = c.width - v.width; hx > 0) shift.x = (v.xMin() - target.x * hx) - c.xMin();
  if (float hy = c.height - v.height; hy > 0) shift.y = (v.yMin() - target.y * hy) - c.yMin();
  MovementType keep = movement_;
  movement_ = MovementType::Unrestricted;  // code may place it anywhere it asks
  MoveContent(shift);
  movement_ = keep;
}

// The other axis is passed back at its current value, so it stays where it is.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

// Takes a shift in screen pixels and returns whether any of it was left after the switches and
// limits. LateUpdate relies on false to stop the inertia.
bool ScrollRect::MoveContent(Vector2 d) {
  RectTransform* view = viewport();
  if (!content_ || !view) return false;
  if (!horizontal_) d.x = 0;
  if (!vertical_) d.y = 0;
  if (movement_ != MovementType::Unrestricted) {
    Rect c = content_->ScreenRect(), v = view->ScreenRect();
    // Keep the viewport inside the content (or the content inside a larger viewport).
    auto clampAxis = [](float delta, float cMin, float cSize, float vMin, float vSize) {
      float lo, hi;  // allowed range of the content's new minimum
      // For content 300 wide and a viewport 100 wide at 0, the content's minimum may run from -200
      // to 0. Smaller content swaps the two bounds, which keeps lo at or below hi.
      if (cSize >= vSize) {
        lo = vMin + vSize - cSize;
        hi = vMin;
      } else {
        lo = vMin;
        hi = vMin + vSize - cSize;
      }
      return Mathf::Clamp(cMin + delta, lo, hi) - cMin;
    };
    d.x = clampAxis(d.x, c.xMin(), c.width, v.xMin(), v.width);
    d.y = clampAxis(d.y, c.yMin(), c.height, v.yMin(), v.height);
  }
  if (d.x == 0 && d.y == 0) return false;
  Vector2 s = ContentUnitScale();
  Vector2 p = content_->anchoredPosition();
  content_->SetAnchoredPosition({p.x + (s.x != 0 ? d.x / s.x : 0), p.y + (s.y != 0 ? d.y / s.y : 0)});
  // Recorded before the event, so ReportOutsideMove does not raise a second one for this move.
  reportedContent_ = content_->anchoredPosition();
  onValueChanged_.Invoke(normalizedPosition());
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  dragging_ = true;
  lastDragPosition_ = data.pressPosition;  // the content stays under the finger from the press on
  velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  Vector2 d = data.position - lastDragPosition_;
  lastDragPosition_ = data.position;
  MoveContent(d);
  float dt = Time::unscaledDeltaTime();
  // Averages in the newest speed to smooth jitter: from rest, 10 pixels in 0.02 s is 500 per
  // second, which makes the velocity 250.
  if (dt > 0) velocity_ = Vector2::Lerp(velocity_, d / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  ReportOutsideMove();
  // During a drag the velocity is kept for the release but not applied, since OnDrag already moves
  // the content.
  if (dragging_ || !inertia_) {
    if (!inertia_) velocity_ = {};
    return;
  }
  float dt = Time::unscaledDeltaTime();
  // Below one pixel per second the motion counts as finished.
  if (dt <= 0 || velocity_.sqrMagnitude() < 1) {
    velocity_ = {};
    return;
  }
  // The factor is per second, so the slowdown does not depend on the frame rate: 0.25 over half a
  // second halves the velocity.
  velocity_ *= std::pow(deceleration_, dt);
  if (!MoveContent(velocity_ * dt)) velocity_ = {};
}

}  // namespace engine
