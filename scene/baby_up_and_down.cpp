/*
 * Each enable puts the object above its place and starts a routine that launches the swing, the
 * drop and then the bob. The three are kept in fields so that StopAll can end them on disable or
 * before a new entrance.
 */
#include "scene/baby_up_and_down.h"

#include "engine/math/quaternion.h"
#include "engine/transform.h"

using engine::Ease;
using engine::RotateMode;
using engine::Tween;

void BabyUpAndDown::Awake() { orgPos = transform().localPosition(); }

void BabyUpAndDown::StopAll() {
  seq.Kill();
  seq2.Kill();
  drop_.Kill();
}

// Earlier tweens are killed first, or they could go on writing over the start position and
// rotation set here.
void BabyUpAndDown::OnEnable() {
  StopAll();
  transform().SetLocalPosition(orgPos + engine::Vector3{0, kDropHeight, 0});
  if (baby) baby->transform().SetLocalRotation(engine::Quaternion::identity());
  StartRoutine(CoEntrance());
}

void BabyUpAndDown::OnDisable() { StopAll(); }

engine::Routine BabyUpAndDown::CoEntrance() {
  co_await engine::WaitForSeconds{0.5f};
  if (baby) {
    engine::Transform& b = baby->transform();
    // The angles are absolute targets, not steps: 0 to 3 degrees in 1 s, 3 to -6 in 2 s, then -6
    // to 3 in 1 s. The swing plays once and leaves the child at 3.
    seq2 = engine::Sequence::Create()
               .Append(Tween::RotateLocal(b, {0, 0, 3}, 1, RotateMode::Fast).SetEase(Ease::Linear))
               .Append(Tween::RotateLocal(b, {0, 0, -6}, 2, RotateMode::Fast).SetEase(Ease::Linear))
               .Append(Tween::RotateLocal(b, {0, 0, 3}, 1, RotateMode::Fast).SetEase(Ease::Linear));
    seq2.Play();
  }
  // The wait below matches this 1 s drop, so the bob takes over the position only when the object
  // is due in place.
  drop_ = Tween::MoveLocal(transform(), orgPos, 1).SetEase(Ease::OutBack);
  co_await engine::WaitForSeconds{1};
  engine::Transform& t = transform();
  // One cycle lasts twice `duration` plus 0.1 s, 2.1 s by default. It ends at the rest position,
  // so restarting it shows no jump.
  seq = engine::Sequence::Create()
            .Append(Tween::MoveLocal(t, orgPos + engine::Vector3{0, kBobHeight, 0}, duration).SetEase(Ease::Linear))
            .Append(Tween::MoveLocal(t, orgPos, duration).SetEase(Ease::Linear))
            .AppendInterval(0.1f)
            .SetLoops(-1, engine::LoopType::Restart);
  seq.Play();
}
