#pragma once
// A glow that grows and fades without end while the object is active: its local scale goes to `scale`
// while its sprite goes from opaque white to the alpha `color`, both in `duration`, looping by
// `loopType`. Stopping first jumps the sequence to its end.

#include "engine/math/vector3.h"
#include "engine/tween/tween_core.h"
#include "scene/self_animation.h"

class AnimateFadeScale : public SelfAnimation {
 public:
  engine::Vector3 scale{2, 2, 2};
  float color = 0;  // the alpha the sprite fades to
  float duration = 0.3f;
  engine::LoopType loopType = engine::LoopType::Restart;
  engine::Vector3 orgScale{1, 1, 1};  // the rest scale, taken when it wakes

  void Awake() override;
  void OnEnable() override { Restart(); }
  void StartAnimation() { Restart(); }
  void StopAnimation() { Stop(); }

 protected:
  void Stop() override;
  void Rest() override;
  engine::Sequence Build() override;
};
