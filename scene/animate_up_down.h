#pragma once
// One bob each time it starts (on enable, or when asked): the local position rises by `offset` and
// comes back to the rest position, `duration` seconds each way, then rests for `delay` seconds.

#include "engine/math/vector3.h"
#include "scene/self_animation.h"

class AnimateUpDown : public SelfAnimation {
 public:
  engine::Vector3 offset{0, 0.15f, 0};
  float duration = 1;
  float delay = 0;
  engine::Vector3 orgPosition{};  // the rest position, taken when it wakes

  void Awake() override;
  void OnEnable() override { Restart(); }
  void StartAnimation() { Restart(); }
  void StopAnimation() { Stop(); }

 protected:
  void Rest() override;
  engine::Sequence Build() override;
};
