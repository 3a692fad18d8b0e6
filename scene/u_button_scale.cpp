/*
 * Moves the element between its recorded scale and the hover scale, one tween at a time.
 * Initialize records the scale at Awake, before a hook can change it, and OnDisable restores it.
 */
#include "scene/u_button_scale.h"

#include "engine/game_object.h"

void UButtonScale::Initialize() { orgScale = transform().localScale(); }

void UButtonScale::OnHoverOver() { TweenTo(hoverScale); }

void UButtonScale::OnHoverOut() { TweenTo(orgScale); }

void UButtonScale::OnDisable() {
  tweener.Kill();
  tweener = {};
  transform().SetLocalScale(orgScale);
}

// The running tween stops where it stands; the new one starts from there.
void UButtonScale::TweenTo(engine::Vector3 scale) {
  tweener.Kill();
  tweener = {};
  // Already there, so no tween is started.
  if (transform().localScale() == scale) return;
  engine::Ref<UButtonScale> self(this);
  tweener = engine::Tween::Scale(transform(), scale, tweenDuration).OnComplete([self] {
    if (self) self->tweener = {};
  });
}
