/*
 * Restarts a held sequence from its rest value and builds the endless scale pulse.
 */
#include "scene/self_animation.h"

#include "engine/tween/tween.h"

void SelfAnimation::Restart() {
  Stop();
  // Rest follows Stop because Stop is virtual and an override may leave another value behind.
  Rest();
  seq = Build();
  seq.Play();
}

engine::Sequence SelfAnimation::Pulse(engine::Transform& t, engine::Vector3 to, engine::Vector3 rest, float duration) {
  return engine::Sequence::Create()
      .Append(engine::Tween::Scale(t, to, duration).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::Scale(t, rest, duration).SetEase(engine::Ease::OutQuad))
      .SetLoops(-1, engine::LoopType::Restart);
}
