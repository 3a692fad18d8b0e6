#pragma once
// Tweens a transform's world or local rotation to Euler angles: the short way between the two
// orientations, or through the angles themselves so that 0 -> 720 turns twice.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {

class RotationTweener final : public TweenCore {
 public:
  RotationTweener(Transform& transform, Vector3 endEuler, float duration, RotateMode mode, bool local);

  // Found by its transform (and by a target set on it); watched through the transform's object.
  void Prefetch() const override {
    TweenCore::Prefetch();
    __builtin_prefetch(transform_);
  }
  bool MatchesTarget(const void* key) const override {
    return key && (key == transform_ || TweenCore::MatchesTarget(key));
  }

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Quaternion Read() const;
  void Write(const Quaternion& q) const;

  Transform* transform_;
  Vector3 given_;
  RotateMode mode_;
  bool local_;
  Vector3 startEuler_, endEuler_;
  Quaternion startRot_, endRot_;
};

}  // namespace engine
