/*
 * Adds a fading sine of the punch to the local Euler angles read in Capture; working from that
 * fixed start keeps errors from building up.
 */
#include "engine/tween/punch_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

PunchTweener::PunchTweener(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
    : TransformTweenBase(transform, duration),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {}

float PunchTweener::Shape(float t, int vibrato, float elasticity) {
  t = Mathf::Clamp01(t);
  // One unit of vibrato is half a wave: vibrato 3, t 0.5 and elasticity 0.5 give -1, then -0.5,
  // then -0.25 after the fade.
  float s = std::sin(t * static_cast<float>(std::max(1, vibrato)) * Mathf::PI);
  if (s < 0) s *= elasticity;
  return s * (1.0f - t);
}

void PunchTweener::Capture() { startEuler_ = transform_->localEulerAngles(); }

void PunchTweener::Apply(float eased, int) {
  transform_->SetLocalEulerAngles(startEuler_ + punch_ * Shape(eased, vibrato_, elasticity_));
}

}  // namespace engine
