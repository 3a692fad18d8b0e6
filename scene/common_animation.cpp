/*
 * Runs the blink as a looping sequence whose id is the sprite's instance id, which is all the stop
 * call needs to find it.
 */
#include "scene/common_animation.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "scene/renderer_color_tween.h"

void CommonAnimation::StartFadeInOutAnimation(engine::SpriteRenderer* sprite, float gapTime) {
  if (!sprite) return;
  sprite->SetColor(engine::Color::white());
  // Each loop ends at the opaque white it starts from, so the restart shows no jump.
  engine::Sequence::Create()
      .SetId(sprite->GetInstanceID())
      .SetLoops(-1, engine::LoopType::Restart)
      .Insert(0, RendererColorTween(sprite, engine::Color(1, 1, 1, kLowAlpha), gapTime))
      .Insert(gapTime, RendererColorTween(sprite, engine::Color::white(), gapTime))
      .Play();
}

void CommonAnimation::StopFadeInOutAnimation(engine::SpriteRenderer* sprite) {
  if (sprite) engine::TweenManager::KillById(sprite->GetInstanceID());
}
