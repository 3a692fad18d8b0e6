#pragma once
// The pulse of AnimateDirection, started and stopped by its owner instead of by activation: the local
// scale grows to `upScale` and returns to the rest scale, `duration` seconds each way, without end.

#include "engine/math/vector3.h"
#include "scene/self_animation.h"

class AnimateScaleUpAndDown : public SelfAnimation {
 public:
  engine::Vector3 upScale{1.1f, 1.1f, 1};
  float duration = 0.45f;
  engine::Vector3 orgScale{1, 1, 1};  // the rest scale, taken when it wakes

  void Awake() override;
  void StartAnimation() { Restart(); }
  void StopAnimation() { Stop(); }

 protected:
  void Rest() override;
  engine::Sequence Build() override;
};
