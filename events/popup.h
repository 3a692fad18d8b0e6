#pragma once
// Base of the popups on the leaderboard's own stack (PopupController): one instance per class, made
// once and then only shown, paused, resumed and dismissed. Showing scales the container in from 0
// (or down from 2) while the whole popup fades in; hiding is at once. Derived popups fill the hooks;
// one that overrides AfterInstantiate or BeforeShow calls the base first.

#include <any>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/tween/ease.h"
#include "events/show_action.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine
class PopupController;

class Popup : public engine::Component {
 public:
  // The object the show animation scales.
  engine::Ref<engine::GameObject> container;
  float duration = 0.2f;
  engine::Ease ease = engine::Ease::OutBack;
  bool isAnimScaleDown = false;
  // What was done to it last when another popup was shown over it.
  ShowAction showAction = ShowAction::DoNothing;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<PopupController> controller;
  // What the last Show was given.
  std::any data;

  // Dismisses it through its controller: what its close control does.
  virtual void Close();
  virtual void Show(std::any data);
  virtual void AfterInstantiate() {}
  virtual void BeforeShow() {}
  virtual void AfterShown() {}
  virtual void BeforeDismiss() {}
  virtual void AfterDismissed() {}
  virtual void BeforePause() {}
  virtual void AfterPaused() {}
  virtual void BeforeResume() {}
  virtual void AfterResumed() {}

  // Once, when the controller makes the instance: its canvas and group, hidden, then AfterInstantiate.
  void Initialize(PopupController* owner);
  // Activates it and animates it in (or not), then `completion`.
  void ShowAnim(std::function<void()> completion, bool animated);
  // Invisible and inert at once, then `completion`; the object stays active.
  void HideAnim(std::function<void()> completion);

 private:
  void SetAlpha(float alpha);
  float Alpha() const;
  void SetInteractable(bool on);
  void SetScale(float scale);
};
