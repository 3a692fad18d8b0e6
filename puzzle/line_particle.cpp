/*
 * Keeps each streak moving by chaining tweens: StartTween runs one sweep, and its completion calls
 * StartTween again for the same sprite and index. Stopping kills the sweep by the sprite's id,
 * which also ends the chain.
 */
#include "puzzle/line_particle.h"

#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {

// The instance ID is the only link between a running sequence and its sprite, so starting and
// stopping must both build it here.
std::string IdOf(const engine::SpriteRenderer* sprite) { return std::to_string(sprite->gameObject()->GetInstanceID()); }

}  // namespace

void LineParticle::StartAnimation() {
  for (size_t i = 0; i < particleList.size(); ++i) {
    engine::SpriteRenderer* sprite = particleList[i].get();
    if (!sprite) continue;
    InitPosition(sprite);
    StartTween(sprite, static_cast<int>(i));
  }
}

void LineParticle::StopAnimation() {
  for (const auto& sprite : particleList)
    if (sprite) StopTween(sprite.get());
}

void LineParticle::InitPosition(engine::SpriteRenderer* sprite) {
  engine::Transform& t = sprite->transform();
  t.SetLocalPosition({0, t.localPosition().y, kDepth});
}

void LineParticle::StartTween(engine::SpriteRenderer* sprite, int index) {
  engine::Transform& t = sprite->transform();
  const engine::Vector3 start{rightX, t.localPosition().y, kDepth};
  t.SetLocalPosition(start);
  // The integer range leaves out its upper end, so the looks run from 1 to 4.
  sprite->SetSprite("particle_line0" + std::to_string(engine::Random::Range(1, 5)));
  t.SetLocalScale(engine::Vector3{engine::Random::Range(5.0f, 15.0f), 1, 1});
  const float duration = engine::Random::Range(0.4f, 0.6f);
  // The completion runs later, so it holds Refs and checks them before touching either object.
  engine::Ref<LineParticle> self(this);
  engine::Ref<engine::SpriteRenderer> streak(sprite);
  engine::Sequence::Create()
      .SetId(IdOf(sprite))
      .Insert(index * kStagger,
              engine::Tween::MoveLocal(t, {leftX, start.y, start.z}, duration).SetEase(engine::Ease::Linear))
      .OnComplete([self, streak, index] {
        if (self && streak) self->StartTween(streak.get(), index);
      })
      .Play();
}

void LineParticle::StopTween(engine::SpriteRenderer* sprite) { engine::TweenManager::KillById(IdOf(sprite)); }
