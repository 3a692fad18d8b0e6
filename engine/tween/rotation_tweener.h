#pragma once
// Tweens a transform's world or local rotation to Euler angles: the short way between the two
// orientations, or through the angles themselves so that 0 -> 720 turns twice.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/transform_tween_base.h"

namespace engine {

class RotationTweener final : public TransformTweenBase {
 public:
  RotationTweener(Transform& transform, Vector3 endEuler, float duration, RotateMode mode, bool local);

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Quaternion Read() const;
  void Write(const Quaternion& q) const;

  Vector3 given_;
  RotateMode mode_;
  bool local_;
  Vector3 startEuler_, endEuler_;
  Quaternion startRot_, endRot_;
};

}  // namespace engine
