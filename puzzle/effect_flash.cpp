/*
 * Restarts the grow-and-fade sequence from its first frame on each enable, so a reused object does
 * not continue an old run.
 */
#include "puzzle/effect_flash.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "scene/renderer_color_tween.h"

void EffectFlash::OnEnable() {
  seq_.Kill();
  engine::Transform& t = transform();
  t.SetLocalScale(fromScale);
  seq_ = engine::Sequence::Create().Insert(delay, engine::Tween::Scale(t, toScale, duration).SetEase(engine::Ease::OutCubic));
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    const engine::Color c = sprite->color();  // a faded sprite keeps its hue
    // Stays invisible while a delay runs; the fade then sets its own starting alpha through From.
    sprite->SetColor(c.WithAlpha(delay > 0 ? 0 : fromAlpha));
    seq_.Insert(delay, RendererColorTween(sprite, c.WithAlpha(0), duration)
                           .From(c.WithAlpha(fromAlpha))
                           .SetEase(engine::Ease::InQuad));
  }
  seq_.Play();
}
