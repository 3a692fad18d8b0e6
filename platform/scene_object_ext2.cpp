#include "platform/scene_object_ext2.h"

#include "engine/tween/tween_manager.h"

namespace Hollyfen {
namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Tween;
using engine::TweenManager;
using engine::Vector3;

// The elastic spring of the shakes.
constexpr float kShakeAmplitude = 0.1f;
constexpr float kShakePeriod = 0.15f;

// A negative duration asks for loops: it lasts -dur and repeats (int)dur times, below 0 without end.
struct Timing {
  float duration;
  int loops;
};
Timing LoopedTiming(float dur) {
  if (dur >= 0) return {dur, 1};
  return {-dur, static_cast<int>(dur)};
}

// A linear turn by euler relative to the present rotation, with the looped timing of dur.
Tween Spin(engine::Transform& t, Vector3 euler, float dur, RotateMode mode) {
  const Timing timing = LoopedTiming(dur);
  return Tween::RotateLocal(t, euler, timing.duration, mode).SetRelative().SetEase(Ease::Linear).SetLoops(timing.loops);
}

engine::Transform* CompletedTransform(engine::GameObject* go) {
  if (!go) return nullptr;
  TweenManager::CompleteByTarget(&go->transform());
  return &go->transform();
}

}  // namespace

Tween SceneObjectExt2::MakeRound(engine::GameObject* go, int count, float dur, bool clockwise) {
  const float turn = static_cast<float>(count) * 360.0f * (clockwise ? -1.0f : 1.0f);
  return Spin(go->transform(), {0, 0, turn}, dur, RotateMode::Beyond360);
}

Tween SceneObjectExt2::Round(engine::GameObject* go, int count, float dur, bool clockwise) {
  if (!CompletedTransform(go)) return {};
  return MakeRound(go, count, dur, clockwise);
}

Tween SceneObjectExt2::RoundX(engine::GameObject* go, float angle, float dur, bool /*clockwise*/) {
  engine::Transform* t = CompletedTransform(go);
  return t ? Spin(*t, {angle, 0, 0}, dur, RotateMode::Fast) : Tween{};
}

Tween SceneObjectExt2::RoundY(engine::GameObject* go, float angle, float dur, bool /*clockwise*/) {
  engine::Transform* t = CompletedTransform(go);
  return t ? Spin(*t, {0, angle, 0}, dur, RotateMode::Fast) : Tween{};
}

Tween SceneObjectExt2::ShakeRot(engine::GameObject* go, float dur, float angle) {
  engine::Transform* t = CompletedTransform(go);
  if (!t) return {};
  return Tween::RotateLocal(*t, {0, 0, angle}, dur, RotateMode::Fast)
      .From()
      .SetEase(Ease::OutElastic, kShakeAmplitude, kShakePeriod);
}

Tween SceneObjectExt2::Shake(engine::GameObject* go, float dur, engine::Vector2 offset) {
  engine::Transform* t = CompletedTransform(go);
  if (!t) return {};
  return Tween::MoveLocal(*t, Vector3(offset.x, offset.y, 0), dur)
      .SetRelative()
      .SetEase(Ease::OutElastic, kShakeAmplitude, kShakePeriod);
}

Tween SceneObjectExt2::MakeTurn(engine::GameObject* go, Vector3 euler, float dur) {
  engine::Transform* t = CompletedTransform(go);
  if (!t) return {};
  // Through the angles, so a turn of 270 degrees is not taken as -90.
  return Tween::RotateLocal(*t, euler, dur, RotateMode::Beyond360).SetRelative();
}

Tween SceneObjectExt2::Rotate(engine::GameObject* go, float eulerZ, float dur) { return MakeTurn(go, {0, 0, eulerZ}, dur); }

Tween SceneObjectExt2::RotateY(engine::GameObject* go, float eulerY, float dur) {
  return MakeTurn(go, {0, eulerY, 0}, dur);
}

engine::Sequence SceneObjectExt2::PopRotate(engine::GameObject* go) {
  if (!go) return {};
  TweenManager::CompleteById(go->name());
  engine::Transform& t = go->transform();
  const Vector3 start = t.localScale();
  // The spin is made without Round's completing step: it would complete the grow just made.
  engine::Sequence pop = engine::Sequence::Create();
  pop.SetId(go->name())
      .Append(Tween::Scale(t, start * 1.2f, 0.2f))
      .Append(MakeRound(go, 1, 1, true))
      .Insert(1.3f, Tween::Scale(t, start, 0.2f));
  pop.Play();
  return pop;
}

}  // namespace Hollyfen
