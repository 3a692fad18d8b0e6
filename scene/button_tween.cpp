/*
 * Answers a press and a release of `uiItem` with an elastic scale tween, or with an immediate
 * change of scale when the duration is zero or less. While enabled it listens to the item; each
 * event picks a target, completes the tween still running and starts the next. A flag records that
 * a tween is running, and the tween's completion callback clears it.
 */
#include "scene/button_tween.h"

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

void ButtonTween::Awake() { onUpScale = transform().localScale(); }

// Resets both the flag and the scale, so a press cut short by disabling does not leave the button
// at its pressed size.
void ButtonTween::OnEnable() {
  Subscribe(true);
  internalTweenInProgress = false;
  transform().SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() { Subscribe(false); }

void ButtonTween::OnDestroy() { Subscribe(false); }

void ButtonTween::Subscribe(bool on) {
  // Switching off passes null as the item to listen to; a null result means there are no handlers
  // to add.
  engine::UIItem* item = engine::UIItem::Relisten(subscribed_, on ? uiItem.get() : nullptr, this);
  if (!item) return;
  item->OnDown.Add<&ButtonTween::ButtonDown>(this);
  (useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp).Add<&ButtonTween::ButtonUp>(this);
}

void ButtonTween::CompleteRunning() {
  // The running tween is looked up by the object's name, so this must match the id set in
  // TweenButton.
  if (internalTweenInProgress) engine::TweenManager::CompleteById(gameObject()->name());
}

void ButtonTween::ButtonDown() {
  if (tweenDuration <= 0) {
    transform().SetLocalScale(onDownScale);
    return;
  }
  transform().SetLocalScale(onUpScale);  // every press starts from rest
  tweenTargetScale = onDownScale;
  // Must come before TweenButton, since the new tween carries the same id and would be completed
  // too.
  CompleteRunning();
  TweenButton();
  // Raised after CompleteRunning, because completing the old tween clears the flag through
  // OnCompleteTween.
  internalTweenInProgress = true;
}

void ButtonTween::ButtonUp() {
  if (tweenDuration <= 0) {
    transform().SetLocalScale(onUpScale);
    return;
  }
  tweenTargetScale = onUpScale;
  CompleteRunning();
  TweenButton();
  internalTweenInProgress = true;
}

void ButtonTween::TweenButton() {
  engine::UIItem* item = uiItem.get();
  if (!item) return;
  // The tween may finish after this component is gone, so the callback holds a reference it can
  // test instead of a bare `this`.
  engine::Ref<ButtonTween> self(this);
  engine::Tween::Scale(item->transform(), tweenTargetScale, tweenDuration)
      .SetId(gameObject()->name())
      .SetEase(engine::Ease::OutElastic, kElasticAmplitude, kElasticPeriod)
      .OnComplete([self] {
        if (self) self->OnCompleteTween();
      });
}

void ButtonTween::OnCompleteTween() { internalTweenInProgress = false; }
