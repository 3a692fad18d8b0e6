/*
 * Runs a scale tween and, if the object has a sprite, a colour tween side by side in one endlessly
 * looping sequence.
 */
#include "scene/animate_fade_scale.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "scene/renderer_color_tween.h"

void AnimateFadeScale::Awake() { orgScale = transform().localScale(); }

// Complete has to come before Kill, since a killed sequence can no longer be brought to its end.
void AnimateFadeScale::Stop() {
  seq.Complete();
  seq.Kill();
}

void AnimateFadeScale::Rest() { transform().SetLocalScale(orgScale); }

engine::Sequence AnimateFadeScale::Build() {
  engine::Sequence s = engine::Sequence::Create().Insert(0, engine::Tween::Scale(transform(), scale, duration));
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    // Set before the tween is made, so the fade starts from full alpha whatever the last run left
    // behind.
    sprite->SetColor(engine::Color::white());
    s.Insert(0, RendererColorTween(sprite, engine::Color(1, 1, 1, color), duration));
  }
  return s.SetLoops(-1, loopType);
}
