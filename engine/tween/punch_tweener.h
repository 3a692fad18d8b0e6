#pragma once
// A punch of a transform's local rotation: it swings towards start + punch, back past the start (by the
// elasticity) and forth, `vibrato` swings in all, each smaller, and comes to rest where it began.

#include "engine/math/vector3.h"
#include "engine/tween/transform_tween_base.h"

namespace engine {

class PunchTweener final : public TransformTweenBase {
 public:
  PunchTweener(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity);

  // The punch's share at normalised time t: 0 at both ends, +1 near the first crest.
  static float Shape(float t, int vibrato, float elasticity);

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
  Vector3 startEuler_;
};

}  // namespace engine
