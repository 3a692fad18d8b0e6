/*
 * Carries one popup through its life for PopupController. Initialize runs first and leaves it
 * hidden; Show then stores the data, runs BeforeShow and animates, with AfterShown at the end.
 * HideAnim undoes the look at once and leaves deactivation to the controller.
 */
#include "events/popup.h"

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "events/popup_controller.h"

void Popup::Close() {
  if (PopupController* c = controller.get()) c->Dismiss(this);
}

void Popup::Show(std::any data) {
  this->data = std::move(data);
  BeforeShow();
  ShowAnim([this] { AfterShown(); }, true);
}

void Popup::Initialize(PopupController* owner) {
  canvas = gameObject()->GetComponent<engine::Canvas>();
  canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  controller = owner;
  SetAlpha(0);
  SetScale(0);
  AfterInstantiate();
}

void Popup::ShowAnim(std::function<void()> completion, bool animated) {
  // Both tweens below have this popup as their target, so a show or hide that comes mid-animation
  // ends them here instead of competing with them for alpha and scale.
  engine::TweenManager::KillByTarget(static_cast<const engine::Object*>(this), true);
  SetInteractable(false);
  gameObject()->SetActive(true);
  // Shared by all three ways out. It writes the end values itself, so a show without animation or
  // container also ends at alpha 1 and scale 1.
  auto finish = [this, completion = std::move(completion)] {
    SetAlpha(1);
    SetScale(1);
    SetInteractable(true);
    if (completion) completion();
  };
  if (!animated) return finish();
  engine::GameObject* box = container.get();
  if (!box) return finish();
  // Shrinking starts at full alpha and has no fade. Growing sets no start value and goes on from
  // the 0 left by Initialize or HideAnim.
  if (isAnimScaleDown) {
    SetScale(2);
    SetAlpha(1);
  } else {
    engine::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.0f, duration)
        .SetTarget(static_cast<engine::Object*>(this))
        .SetIgnoreTimeScale(true);
  }
  engine::Tween::Scale(box->transform(), 1.0f, duration)
      .SetEase(ease)
      .SetTarget(static_cast<engine::Object*>(this))
      .SetIgnoreTimeScale(true)
      .OnComplete(std::move(finish));
}

void Popup::HideAnim(std::function<void()> completion) {
  engine::TweenManager::KillByTarget(static_cast<const engine::Object*>(this), true);
  SetInteractable(false);
  SetAlpha(0);
  SetScale(0);
  if (completion) completion();
}

void Popup::SetAlpha(float alpha) {
  if (engine::CanvasGroup* g = canvasGroup.get()) g->SetAlpha(alpha);
}

float Popup::Alpha() const {
  const engine::CanvasGroup* g = canvasGroup.get();
  return g ? g->alpha() : 1;
}

void Popup::SetInteractable(bool on) {
  if (engine::CanvasGroup* g = canvasGroup.get()) {
    g->SetInteractable(on);
    g->SetBlocksRaycasts(true);
  }
}

void Popup::SetScale(float scale) {
  if (engine::GameObject* box = container.get()) box->transform().SetLocalScale(scale);
}
