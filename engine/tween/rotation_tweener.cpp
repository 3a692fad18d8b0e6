#include "engine/tween/rotation_tweener.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

RotationTweener::RotationTweener(Transform& transform, Vector3 endEuler, float duration, RotateMode mode, bool local)
    : TransformTweenBase(transform, duration), given_(endEuler), mode_(mode), local_(local) {}

Quaternion RotationTweener::Read() const { return local_ ? transform_->localRotation() : transform_->rotation(); }

void RotationTweener::Write(const Quaternion& q) const {
  if (local_)
    transform_->SetLocalRotation(q);
  else
    transform_->SetRotation(q);
}

void RotationTweener::Capture() {
  Quaternion current = Read();
  Vector3 currentEuler = current.eulerAngles();
  startEuler_ = currentEuler;
  endEuler_ = relative_ ? currentEuler + given_ : given_;
  if (from_ == From::Current) {
    std::swap(startEuler_, endEuler_);
  } else if (from_ == From::Value) {
    for (int i = 0; i < 3; ++i) startEuler_[i] = FromAxis(i);
  }
  if (mode_ == RotateMode::Fast && from_ == From::None) {
    startRot_ = current;  // not rebuilt from Euler angles, which can lose a hair
  } else {
    startRot_ = Quaternion::Euler(startEuler_);
  }
  endRot_ = Quaternion::Euler(endEuler_);
  if (mode_ == RotateMode::Fast) {
    // The short way also for the Euler form that incremental loops use.
    for (int i = 0; i < 3; ++i) endEuler_[i] = startEuler_[i] + Mathf::DeltaAngle(startEuler_[i], endEuler_[i]);
  }
}

void RotationTweener::Apply(float eased, int increments) {
  if (mode_ == RotateMode::Fast && increments == 0) {
    Write(Quaternion::SlerpUnclamped(startRot_, endRot_, eased));
    return;
  }
  Vector3 e = startEuler_ + (endEuler_ - startEuler_) * (eased + static_cast<float>(increments));
  if (e.x == 0 && e.y == 0) {
    // A turn in the plane, the common case in 2D: one sine and cosine instead of three.
    float h = e.z * Mathf::Deg2Rad * 0.5f;
    Write(Quaternion{0, 0, std::sin(h), std::cos(h)});
    return;
  }
  Write(Quaternion::Euler(e));
}

}  // namespace engine
