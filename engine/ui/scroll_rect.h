#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport (its own rectangle unless
// one is set), horizontally and/or vertically, clamped to the content's edges unless unrestricted;
// with inertia the content glides on after a drag and slows down. The normalised position runs
// 0..1 (0 = left / bottom edge shown); setting it by code raises onValueChanged at once, and a
// content moved by anyone else raises it in the late update of that frame. Add a RectMask2D to the
// viewport to clip the content.

#include "engine/input/multicast_event.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // Elastic is treated as clamped: content never shows beyond its edges.
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  void OnEnable() override;
  void LateUpdate() override;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* rt);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Share of the speed kept after one second.
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = r; }
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  MulticastEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  // Moves the content by screen pixels (clamped as set); true when it moved.
  bool MoveContent(Vector2 screenDelta);
  // Screen pixels per content-parent unit.
  Vector2 ContentUnitScale() const;
  // Raises onValueChanged when the content stands elsewhere than it did at the last report.
  void ReportOutsideMove();

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 lastDragPosition_{};
  Vector2 reportedContent_{};  // the content's anchored position at the last report
  MulticastEvent<Vector2> onValueChanged_;
};

}  // namespace engine
