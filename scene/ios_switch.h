#pragma once
// An on/off slide switch of toolkit sprites: a back plate that turns green when on, a front plate
// that shrinks away while the switch is pressed or on, and a knob (`handler`) that widens while
// pressed and slides to the on or off side. While pressed, a sideways drag of more than 0.3 world
// units decides the state by the side of the switch the finger is on; a tap reaches `Switch` through
// the knob's own UI item, whose message target the drag takes away. Each switch's slide has a tween id
// of its own, so re-initialising one never jumps another.

#include <string>

#include "engine/input/ui_base_item_control.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/anchor_point.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"

class IOSSwitch : public engine::UIBaseItemControl {
 public:
  enum class SWITCH_STATE { NOTHING = 0, ON = 1, OFF = 2 };

  static constexpr float SCALE_UP_TWEEN_MULTIPLE = 8;
  static constexpr float ANIMATION_SEC = 0.15f;
  static constexpr engine::Vector3 OUTOFSCREEN_POS{-9999, -9999, -9999};
  static constexpr float kDragThreshold = 0.3f;    // world units of sideways travel before a drag counts
  static constexpr float kFrontPlateSec = 0.3f;
  static constexpr float kWideFactor = 1.2f;
  static constexpr const char* kSlideTweenId = "iOSSwitch";  // the prefix of each switch's slide id

  // Settings.
  bool canButtonBeHeldDown = true;
  bool useOnReleaseInsteadOfOnUp = true;
  engine::Ref<engine::SpriteRenderer> bgFront;
  engine::Ref<engine::SpriteRenderer> bgBack;
  engine::Ref<engine::SpriteRenderer> handler;  // sliced; carries a box collider and a UI item
  engine::Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color bgBackOnColor{76.0f / 255.0f, 215.0f / 255.0f, 100.0f / 255.0f, 1};
  bool showOffScaleTween = true;
  bool useOnOverlay = false;
  float handlerMovingTweenSec = 0.2f;
  float handlerOffsetX = 0.1f;
  float handlerScaleTweenSec = 0.05f;

  // State.
  bool internalTweenInProgress = false;
  float tweenTimeElapsed = 0;
  engine::Ref<engine::Camera> cam;
  engine::Vector2 handlerSmallSize{}, handlerWideSize{};
  engine::Vector2 tweenTargetScale{}, tweenStartingScale{};
  engine::Vector3 handlerPos{};
  engine::Vector3 startTouchPos = OUTOFSCREEN_POS;
  engine::AnchorPoint anchorML = engine::AnchorPoint::MiddleLeft;
  engine::AnchorPoint anchorMR = engine::AnchorPoint::MiddleRight;
  engine::Tween tweener;
  bool isOn = false;
  bool isPressed = false;
  float handlerWidePosX = 0;
  float handlerSmallPosX = 0;
  float _handlerScaleTweenSec = 0.05f;

  IOSSwitch();

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
  void InternalSetUseOnReleaseInsteadOfOnUp(bool on) { useOnReleaseInsteadOfOnUp = on; }

  bool IsOn() const { return isOn; }
  // Ignored while the last slide runs and when nothing changes; otherwise animates.
  void SetIsOn(bool on);
  // Flips the state and animates, unguarded; the knob's tap message ("Switch") lands here.
  void Switch();
  // Shows `enable` at once: this switch's own slide ends first, then the new one jumps to its end.
  void InitWithOnState(bool enable);
  // The finger's side while pressed; remembers where this press was first tracked.
  SWITCH_STATE GetSwitchState();
  // The tween id of this switch's slide.
  const std::string& slideTweenId() const { return slideId_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnPress();
  void OnRelease();
  void Listen(bool on);
  void StartKnobRoutine();
  engine::Routine CoKnobSize();
  void Animate(bool on);
  void MoveFrontPlate(bool on);
  void PlaceHandlerAtRest(bool on);
  void RecenterHandlerCollider();
  engine::UIItem* HandlerItem() const;
  engine::Camera* ChooseCamera() const;

  std::string slideId_;
  engine::Ref<engine::UIItem> listened_;
  engine::Tween frontTween_;
  engine::Tween colorTween_;
};
