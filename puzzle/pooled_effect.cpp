/*
 * Ends an effect by a timed routine or by a finished tween sequence; both lead to ReturnToPool, as
 * does being disabled while in use. ReturnToPool acts only on an OCCUPIED object, so a late or
 * repeated call does nothing.
 */
#include "puzzle/pooled_effect.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "scene/renderer_color_tween.h"

using Hollyfen::RECYCLE_STATE;

void PooledEffect::OnDisable() {
  // Killed even when the object is already back, so that a sequence of this use cannot complete
  // during the next one.
  engine::TweenManager::KillById(TweenId());
  if (State == RECYCLE_STATE::OCCUPIED) ReturnToPool();
}

void PooledEffect::ReturnToPool() {
  if (State != RECYCLE_STATE::OCCUPIED) return;
  Hollyfen::HFPool::Abandon(gameObject());
}

engine::Routine PooledEffect::CoReturnAfter(float seconds, std::string_view className) {
  engine::Ref<engine::GameObject> self(gameObject());
  co_await engine::WaitForSeconds{seconds};
  if (!Hollyfen::Debugger::Assert(self.alive(), std::string(className) + "  == null")) co_return;
  ReturnToPool();
}

void PooledEffect::ReturnWhenDone(engine::Sequence& seq) {
  engine::Ref<PooledEffect> self(this);
  seq.OnComplete([self] {
    if (self) self->ReturnToPool();
  });
  seq.Play();
}

// The move's end is worked out from the position at this call, so the object must be placed first.
// The last tween sets the length: scaling ends at 0.3 s, and a fade of 0.3 s from 0.3 s stretches
// that to 0.6 s.
void PooledEffect::FloatAway(engine::Renderer* renderer, const FloatTiming& timing) {
  engine::Transform& t = transform();
  t.SetLocalScale(0.5f);
  engine::Sequence seq = engine::Sequence::Create()
                             .SetId(TweenId())
                             .Insert(0, engine::Tween::Scale(t, 1.2f, 0.15f).SetEase(engine::Ease::OutBack))
                             .Insert(0.15f, engine::Tween::Scale(t, 1.0f, 0.15f))
                             .Insert(timing.moveAt, engine::Tween::Move(t, t.position() + timing.by, timing.moveFor));
  if (renderer) seq.Insert(timing.fadeAt, RendererColorTween(renderer, engine::Color(1, 1, 1, 0), timing.fadeFor));
  ReturnWhenDone(seq);
}
