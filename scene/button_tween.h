#pragma once
// Press feedback for a toolkit UI item: a press squeezes the item to `onDownScale` and a release
// springs it back, each with an elastic ease. The tweens carry the object's name as id, so a new
// press or release first completes the bounce still running (of every object of that name).

#include "engine/input/ui_base_item_control.h"
#include "engine/math/vector3.h"

class ButtonTween : public engine::UIBaseItemControl {
 public:
  static constexpr float kElasticAmplitude = 1.2f;
  static constexpr float kElasticPeriod = 0.15f;

  engine::Vector3 onDownScale{0.9f, 0.9f, 0.9f};
  float tweenDuration = 1.3f;  // 0 or less: no tween
  engine::Vector3 onUpScale{1, 1, 1};
  engine::Vector3 tweenTargetScale{1, 1, 1};
  bool useOnReleaseInsteadOfOnUp = false;
  bool internalTweenInProgress = false;

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
  void InternalSetUseOnReleaseInsteadOfOnUp(bool on) { useOnReleaseInsteadOfOnUp = on; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ButtonDown();
  void ButtonUp();
  void TweenButton();
  void OnCompleteTween();

 private:
  // Leaves the item it listened to (if still there), then listens to `uiItem` when `on`.
  void Subscribe(bool on);
  void CompleteRunning();

  engine::Ref<engine::UIItem> subscribed_;
};
