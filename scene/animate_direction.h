#pragma once
// An endless pulse that runs while the object is active: its local scale grows to `nextScale` and
// returns to the rest scale, `duration` seconds each way.

#include "engine/math/vector3.h"
#include "scene/self_animation.h"

class AnimateDirection : public SelfAnimation {
 public:
  engine::Vector3 nextScale{1.1f, 1.1f, 1};
  float duration = 0.5f;
  engine::Vector3 orgScale{1, 1, 1};  // the rest scale, taken when it wakes

  void Awake() override;
  void OnEnable() override { Restart(); }

 protected:
  void Rest() override;
  engine::Sequence Build() override;
};
