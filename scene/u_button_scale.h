#pragma once
// Press feedback for a canvas element: it grows to `hoverScale` while pressed and shrinks back to its
// own scale when released, each over `tweenDuration` with the default ease.

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "scene/u_button.h"

class UButtonScale : public UButton {
 public:
  engine::Tween tweener;
  engine::Vector3 orgScale{1, 1, 1};
  engine::Vector3 hoverScale{1.1f, 1.1f, 1.1f};
  float tweenDuration = 0.1f;

  void Initialize() override;
  void OnHoverOver() override;
  void OnHoverOut() override;
  // Snaps back to the recorded scale.
  void OnDisable() override;

  bool IsTweening() const { return tweener.IsActive(); }

 private:
  void TweenTo(engine::Vector3 scale);
};
