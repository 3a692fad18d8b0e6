/*
 * Runs the shine as a cycle between Update and a tween sequence: Update counts `time` while
 * `isAnimation` is false, then starts the sequence, whose completion clears both for the next
 * round. The shine and the fade-out share the instance id, so starting one kills the other. The
 * turning runs beside this in a coroutine and is held by `turn_`.
 */
#include "scene/change_shine.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "scene/renderer_color_tween.h"

using engine::Color;

void ChangeShine::OnEnable() {
  StartRoutine(CoTurn());
  for (engine::SpriteRenderer* arrow : {arrow1.get(), arrow2.get()})
    if (arrow) arrow->SetColor(Color(1, 1, 1, 0));
  StopShine();
}

void ChangeShine::OnDisable() {
  engine::TweenManager::KillById(GetInstanceID());
  // The turn carries no id, so KillById does not reach it.
  turn_.Kill();
}

void ChangeShine::Update() {
  if (isAnimation) return;
  if (time <= kWaitSec) {
    time += engine::Time::deltaTime();
  } else {
    StartShine();
    isAnimation = true;
  }
}

void ChangeShine::StartAnimation() {
  time = 0;
  isAnimation = false;
}

void ChangeShine::StopAnimation() {
  isAnimation = true;
  StopShine();
}

void ChangeShine::FadeArrows(engine::Sequence& seq, float at, float alpha) {
  for (engine::SpriteRenderer* arrow : {arrow1.get(), arrow2.get()})
    if (arrow) seq.Insert(at, RendererColorTween(arrow, Color(1, 1, 1, alpha), kFadeSec).SetEase(engine::Ease::Linear));
}

void ChangeShine::StartShine() {
  const int id = GetInstanceID();
  engine::TweenManager::KillById(id);
  engine::Ref<ChangeShine> self(this);
  engine::Sequence seq = engine::Sequence::Create().SetId(id).OnComplete([self] {
    if (!self) return;
    self->time = 0;
    self->isAnimation = false;
  });
  // The sequence lasts 6 s: fade in from 0 to 1, hold at 0.7, fade out from 5 to 6.
  FadeArrows(seq, 0, kShineAlpha);
  FadeArrows(seq, kFadeOutAt, 0);
  seq.Play();
}

void ChangeShine::StopShine() {
  const int id = GetInstanceID();
  engine::TweenManager::KillById(id);
  engine::Ref<ChangeShine> self(this);
  // Leaves `isAnimation` alone, so after StopAnimation the end of this fade does not switch the
  // shine on again.
  engine::Sequence seq = engine::Sequence::Create().SetId(id).OnComplete([self] {
    if (self) self->time = 0;
  });
  FadeArrows(seq, 0, 0);
  seq.Play();
}

engine::Routine ChangeShine::CoTurn() {
  while (gameObject()->activeInHierarchy()) {
    // Relative, so each half turn adds to the angle where the last one ended.
    turn_ = engine::Tween::RotateLocal(transform(), {0, 0, 180}, kTurnSec, engine::RotateMode::Beyond360)
                .SetRelative()
                .SetEase(engine::Ease::Linear);
    co_await turn_.WaitForCompletion();
  }
}
