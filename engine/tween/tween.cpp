/*
 * Creates tweens: a factory method picks the core type for its kind of value, registers the new
 * core with the tween manager and returns a handle to it. The transform methods funnel into a few
 * core types and differ in the channel, axis mask or world/local flag they pass. Those cores read
 * their start values later, in Capture, so a tween can be created well before the transform
 * reaches the place it should start from.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/transform.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/punch_tweener.h"
#include "engine/tween/rotation_tweener.h"
#include "engine/tween/transform_tweener.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweener.h"

namespace engine {
namespace {

// Forwarding keeps a Transform& a reference, which matters because the core stores its address,
// and lets moved functions and waypoint lists pass through without a copy.
template <class T, class... Args>
Tween Make(Args&&... args) {
  auto core = std::make_shared<T>(std::forward<Args>(args)...);
  TweenManager::Get().Add(core);
  return Tween(core);
}

Tween MakeTransform(Transform& t, TransformChannel channel, Vector3 end, uint8_t axes, float duration) {
  return Make<TransformTweener>(t, channel, end, axes, duration);
}

}  // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Make<ValueTweener<float>>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return Make<ValueTweener<Vector3>>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Make<ValueTweener<Color>>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::ToColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration) {
  Tween t = To(std::move(getter), std::move(setter), end, duration);
  // A null target is skipped, leaving the tween without one.
  if (target) t.SetTarget(target);
  return t;
}

Tween Tween::ToAlpha(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float end,
                     float duration) {
  std::function<float()> getAlpha;
  std::function<void(float)> setAlpha;
  // Wrapped only when both are present: a lambda around an empty function would itself look
  // callable and then throw when called. Otherwise both wrappers stay empty.
  if (getter && setter) {
    getAlpha = [getter] { return getter().a; };
    // Fetches the colour again on each write and replaces its alpha alone, so red, green and blue
    // may change elsewhere while the fade runs.
    setAlpha = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
  }
  Tween t = To(std::move(getAlpha), std::move(setAlpha), end, duration);
  if (target) t.SetTarget(target);
  return t;
}

Tween Tween::Move(Transform& transform, Vector3 end, float duration) {
  return MakeTransform(transform, TransformChannel::Position, end, TransformTweener::kXYZ, duration);
}

Tween Tween::MoveLocal(Transform& transform, Vector3 end, float duration) {
  return MakeTransform(transform, TransformChannel::LocalPosition, end, TransformTweener::kXYZ, duration);
}

Tween Tween::MoveXY(Transform& transform, Vector2 end, float duration) {
  // The end is widened to a Vector3 for the shared helper, but its z plays no part, since kXY
  // leaves that axis out.
  return MakeTransform(transform, TransformChannel::Position, end, TransformTweener::kXY, duration);
}

Tween Tween::MoveLocalXY(Transform& transform, Vector2 end, float duration) {
  return MakeTransform(transform, TransformChannel::LocalPosition, end, TransformTweener::kXY, duration);
}

Tween Tween::Scale(Transform& transform, Vector3 end, float duration) {
  return MakeTransform(transform, TransformChannel::LocalScale, end, TransformTweener::kXYZ, duration);
}

Tween Tween::Scale(Transform& transform, float end, float duration) {
  // The axes share one end value, so proportions are not kept: a scale of (1,2,1) taken to 3 ends
  // at (3,3,3).
  return MakeTransform(transform, TransformChannel::LocalScale, {end, end, end}, TransformTweener::kXYZ, duration);
}

Tween Tween::ScaleX(Transform& transform, float end, float duration) {
  // The zeros are fillers that the mask excludes: ScaleX to 2 on a scale of (1,3,1) ends at
  // (2,3,1).
  return MakeTransform(transform, TransformChannel::LocalScale, {end, 0, 0}, TransformTweener::kX, duration);
}

Tween Tween::ScaleY(Transform& transform, float end, float duration) {
  return MakeTransform(transform, TransformChannel::LocalScale, {0, end, 0}, TransformTweener::kY, duration);
}

Tween Tween::ScaleZ(Transform& transform, float end, float duration) {
  return MakeTransform(transform, TransformChannel::LocalScale, {0, 0, end}, TransformTweener::kZ, duration);
}

// The mode decides the way round: from a start read as 350 degrees to 10, RotateMode::Fast turns
// 20 forwards, while going through the angles turns 340 back.
Tween Tween::Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  return Make<RotationTweener>(transform, endEuler, duration, mode, false);
}

Tween Tween::RotateLocal(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  return Make<RotationTweener>(transform, endEuler, duration, mode, true);
}

// Out-of-range settings are accepted: the core raises vibrato to at least 1 and clamps elasticity
// to 0..1.
Tween Tween::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Make<PunchTweener>(transform, punch, duration, vibrato, elasticity);
}

// The waypoints leave out the starting point, which Capture puts in front; an empty list keeps the
// transform where it stands. The duration covers the whole path, so a longer path at the same
// duration moves faster.
Tween Tween::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, bool closed) {
  return Make<PathTweener>(transform, std::move(waypoints), duration, false, closed);
}

Tween Tween::PathLocal(Transform& transform, std::vector<Vector3> waypoints, float duration, bool closed) {
  return Make<PathTweener>(transform, std::move(waypoints), duration, true, closed);
}

}  // namespace engine
