/*
 * Turns presses, drags and taps into one boolean and the animations that show it. Awake measures
 * the sprites and works out the knob's positions, which the later calls rely on. A press reaches
 * OnPress through the listened UI item and sets isPressed; Update then polls the pointer and
 * passes a changed side to SetIsOn, while a tap message goes straight to Switch. Both end in
 * Animate, which slides the knob and fades the back plate. Knob width runs separately in one
 * coroutine that reads its start, target and duration from shared fields.
 */
#include "scene/ios_switch.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/input/ui_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "scene/scene.h"

using engine::Vector2;
using engine::Vector3;

IOSSwitch::IOSSwitch() {
  RegisterMessage("Switch", [this](const std::any&) { Switch(); });
}

void IOSSwitch::Awake() {
  slideId_ = std::string(kSlideTweenId) + ":" + std::to_string(GetInstanceID());
  engine::SpriteRenderer* knob = handler.get();
  // Without a knob the measurements below keep their zero defaults, and the later methods test
  // `handler` before they use it.
  if (!Hollyfen::Debugger::Assert(knob != nullptr, "IOSSwitch : handler is null")) return;
  // The renderers' own bounds: the parts below the switch may not be active yet when it wakes.
  const float a = knob->bounds().size().x;
  const float b = bgBack ? bgBack->bounds().size().x : 0;
  handlerPos = knob->transform().localPosition();
  // With a plate of 112/48 = 2.33 units, a knob of 1.17 and an offset of 0.1, the slide's end
  // value is 2.33 - 2.33 - 0.2 = -0.2 and the rest value is 2.33 - 1.17 - 0.1 = 1.07. Both are
  // stored for the on side and negated for off.
  handlerWidePosX = b - 2 * a - 2 * std::fabs(handlerOffsetX);
  handlerSmallPosX = b - a - handlerOffsetX;
  if (bgFront) bgFront->gameObject()->SetActive(showOffScaleTween);
  handlerSmallSize = knob->dimensions();
  handlerWideSize = {handlerSmallSize.x * kWideFactor, handlerSmallSize.y};
  tweenTargetScale = tweenStartingScale = handlerSmallSize;
}

void IOSSwitch::Start() {
  if (useOnOverlay) Hollyfen::Debugger::Assert(Scene::TopOverlayCamera() != nullptr, "You don't have Overlay Camera.");
  cam = ChooseCamera();
}

// Each choice may yield null, so the fallbacks run after the branches and not as a last else. The
// result can still be null, which GetSwitchState handles.
engine::Camera* IOSSwitch::ChooseCamera() const {
  engine::Camera* chosen = nullptr;
  if (useOnOverlay)
    chosen = Scene::TopOverlayCamera();
  else if (Scene::CurrentPopup())
    chosen = Scene::PopupCamera();
  else if (Scene::CurrentScene())
    chosen = Scene::SceneCamera();
  // Outside the screen manager (nothing current): the camera the switch is under, else the main one.
  if (!chosen) chosen = Scene::FindCameraForObject(gameObject());
  if (!chosen) chosen = engine::Camera::main();
  return chosen;
}

void IOSSwitch::OnEnable() {
  Listen(true);
  // A flag left true from before would make StartKnobRoutine return at once, and the knob would no
  // longer change width.
  internalTweenInProgress = false;
  tweenTimeElapsed = 0;
  if (handler) handler->SetDimensions(handlerSmallSize);
}

void IOSSwitch::OnDisable() { Listen(false); }
void IOSSwitch::OnDestroy() { Listen(false); }

void IOSSwitch::Listen(bool on) {
  engine::UIItem* item = engine::UIItem::Relisten(listened_, on ? uiItem.get() : nullptr, this);
  if (!item) return;
  item->OnDown.Add<&IOSSwitch::OnPress>(this);
  // The event is picked when listening starts, so changing either setting on an enabled switch has
  // no effect until the next Listen(true).
  if (canButtonBeHeldDown) (useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp).Add<&IOSSwitch::OnRelease>(this);
}

engine::UIItem* IOSSwitch::HandlerItem() const { return handler ? handler->GetComponent<engine::UIItem>() : nullptr; }

void IOSSwitch::SetIsOn(bool on) {
  // A request dropped during a slide is not lost in a drag: Update asks again each frame while
  // pressed, so the state catches up once the slide ends.
  if (tweener.IsActive() || on == isOn) return;
  isOn = on;
  Animate(isOn);
}

void IOSSwitch::Switch() {
  isOn = !isOn;
  Animate(isOn);
}

void IOSSwitch::InitWithOnState(bool enable) {
  engine::TweenManager::CompleteById(slideId_);  // a slide still running would swallow the request
  // The opposite state is set first because SetIsOn ignores a request that changes nothing.
  isOn = !enable;
  SetIsOn(enable);
  MoveFrontPlate(enable);
  // Completing the slide runs its OnComplete, which puts the knob at rest within this call. The
  // colour and front plate tweens do not carry this id and run on for their own durations.
  engine::TweenManager::CompleteById(slideId_);
}

void IOSSwitch::OnPress() {
  isPressed = true;
  _handlerScaleTweenSec = handlerScaleTweenSec;
  if (engine::SpriteRenderer* knob = handler.get()) {
    if (_handlerScaleTweenSec <= 0) {
      knob->SetDimensions(handlerWideSize);
    } else {
      // Widening starts from the small size even if the knob is still narrowing from the last
      // release.
      knob->SetDimensions(handlerSmallSize);
      tweenTargetScale = handlerWideSize;
      tweenStartingScale = knob->dimensions();
      StartKnobRoutine();
    }
  }
  MoveFrontPlate(true);
}

void IOSSwitch::OnRelease() {
  isPressed = false;
  // Back to the marker value, so that the next press records its own starting point.
  startTouchPos = OUTOFSCREEN_POS;
  RecenterHandlerCollider();
  // Undoes what GetSwitchState does in a drag; otherwise later taps on the knob would send no
  // message.
  if (engine::UIItem* item = HandlerItem()) item->sendMessageTarget = gameObject();
  // Narrowing is slower than widening: 0.05 s * 8 = 0.4 s by default.
  _handlerScaleTweenSec = handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE;
  if (engine::SpriteRenderer* knob = handler.get()) {
    if (_handlerScaleTweenSec <= 0) {
      knob->SetDimensions(handlerSmallSize);
      PlaceHandlerAtRest(isOn);
    } else {
      tweenTargetScale = handlerSmallSize;
      tweenStartingScale = knob->dimensions();
      StartKnobRoutine();
    }
  }
  if (!isOn) MoveFrontPlate(false);
}

// The front plate shrinks away for on (and while pressed) and comes back for off.
void IOSSwitch::MoveFrontPlate(bool on) {
  if (!showOffScaleTween || !bgFront) return;
  // Ends the earlier scale tween so that two of them never drive the same transform.
  frontTween_.Kill();
  frontTween_ = engine::Tween::Scale(bgFront->transform(), on ? Vector3::zero() : Vector3::one(), kFrontPlateSec)
                    .SetEase(engine::Ease::OutQuad);
}

void IOSSwitch::StartKnobRoutine() {
  if (internalTweenInProgress) return;  // the running one picks up the new start and target
  internalTweenInProgress = true;
  // If no routine starts, nothing else would lower the flag and later presses would be turned
  // away.
  if (!StartRoutine(CoKnobSize())) internalTweenInProgress = false;
}

engine::Routine IOSSwitch::CoKnobSize() {
  for (;;) {
    tweenTimeElapsed = 0;
    while (tweenTimeElapsed < _handlerScaleTweenSec) {
      // Halfway through, at 0.025 of 0.05 s, t is 0.5 and a knob going from 56 to 67.2 is 61.6
      // wide.
      const float t = std::clamp(tweenTimeElapsed / _handlerScaleTweenSec, 0.0f, 1.0f);
      if (handler) handler->SetDimensions(Vector2::Lerp(tweenStartingScale, tweenTargetScale, t));
      co_await engine::NextFrame{};
      tweenTimeElapsed += engine::UIManager::deltaTime();
    }
    // The loop stops before it draws t = 1, so the exact target is set here.
    if (handler) handler->SetDimensions(tweenTargetScale);
    internalTweenInProgress = false;
    // A knob that cannot be held narrows again on its own after widening.
    if (canButtonBeHeldDown || tweenTargetScale == handlerSmallSize || !handler) co_return;
    if (_handlerScaleTweenSec <= 0) {
      handler->SetDimensions(handlerSmallSize);
      co_return;
    }
    // The second pass goes from wide to small with the same duration, and ends at the check above
    // because its target is the small size.
    tweenStartingScale = handler->dimensions();
    tweenTargetScale = handlerSmallSize;
    internalTweenInProgress = true;
  }
}

void IOSSwitch::Update() {
  if (!isPressed) return;
  const SWITCH_STATE state = GetSwitchState();
  if (isOn && state == SWITCH_STATE::OFF)
    SetIsOn(false);
  else if (!isOn && state == SWITCH_STATE::ON)
    SetIsOn(true);
}

IOSSwitch::SWITCH_STATE IOSSwitch::GetSwitchState() {
  if (!cam) cam = ChooseCamera();
  engine::Camera* c = cam.get();
  if (!c) return SWITCH_STATE::NOTHING;
  const Vector3 w = c->ScreenToWorldPoint(engine::Input::mousePosition());
  // The first tracked position of a press becomes its origin, in world units like the threshold.
  if (startTouchPos == OUTOFSCREEN_POS) startTouchPos = w;
  // Moving from -0.6 to -0.4 is 0.2 and does not count. Coming back within 0.3 of the origin also
  // gives NOTHING, which leaves the state as it was.
  if (std::fabs(w.x - startTouchPos.x) <= kDragThreshold) return SWITCH_STATE::NOTHING;
  const float x = transform().position().x;
  // The side of the centre decides, not the direction: on a switch at x = 0, a drag from -0.9 to
  // -0.5 is long enough but still means OFF.
  const SWITCH_STATE state = w.x > x ? SWITCH_STATE::ON : (w.x < x ? SWITCH_STATE::OFF : SWITCH_STATE::NOTHING);
  // A press that became a drag must not also tap the knob.
  if (state != SWITCH_STATE::NOTHING)
    if (engine::UIItem* item = HandlerItem()) item->sendMessageTarget = nullptr;
  return state;
}

void IOSSwitch::Animate(bool on) {
  engine::SpriteRenderer* knob = handler.get();
  if (knob) {
    const Vector3 end{on ? handlerWidePosX : -handlerWidePosX, handlerPos.y, handlerPos.z};
    // The callbacks hold a Ref and test it, since the switch may be gone when they run.
    engine::Ref<IOSSwitch> self(this);
    tweener = engine::Tween::MoveLocal(knob->transform(), end, handlerMovingTweenSec)
                  .SetEase(engine::Ease::InOutQuad)
                  .SetId(slideId_)
                  .OnStart([self] {
                    if (self) self->RecenterHandlerCollider();
                  })
                  .OnComplete([self, on] {
                    if (!self) return;
                    self->PlaceHandlerAtRest(on);
                    // Must follow PlaceHandlerAtRest, whose new anchor and position shift the
                    // bounds this reads.
                    self->RecenterHandlerCollider();
                  });
  }
  if (engine::SpriteRenderer* back = bgBack.get()) {
    // Switch can flip again during a fade, and two fades must not write the same colour.
    colorTween_.Kill();
    engine::Ref<engine::SpriteRenderer> plate(back);
    colorTween_ = engine::Tween::ToColor(
                      back, [plate] { return plate ? plate->color() : engine::Color::white(); },
                      [plate](engine::Color c) {
                        if (plate) plate->SetColor(c);
                      },
                      on ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC)
                      .SetEase(engine::Ease::InOutQuad);
  }
}

void IOSSwitch::PlaceHandlerAtRest(bool on) {
  engine::SpriteRenderer* knob = handler.get();
  if (!knob) return;
  // The anchor is the knob's outer end, so a width change moves only the inner end. At rest on,
  // the knob spans about -0.1 to 1.07.
  knob->SetAnchor(on ? anchorMR : anchorML);
  knob->transform().SetLocalPosition({on ? handlerSmallPosX : -handlerSmallPosX, handlerPos.y, handlerPos.z});
}

void IOSSwitch::RecenterHandlerCollider() {
  engine::SpriteRenderer* knob = handler.get();
  if (!knob) return;
  // The anchor sits at the knob's end, so its image centre lies off its transform; the collider is
  // shifted by that difference to cover the image.
  if (auto* box = knob->GetComponent<engine::BoxCollider>())
    box->SetCenter(knob->bounds().center - knob->transform().position());
}
