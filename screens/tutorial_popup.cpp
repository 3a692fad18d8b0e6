/*
 * Unpacks one tutorial step from the popup's parameter, lays out its views and runs the pointer
 * animations until the popup closes. OnEnterPopup copies the row and hands it to Show, which
 * clears the last step and then works out tutorialPosition before placing the spotlight, arrow and
 * finger by it. A sweeping finger sets isGuide, and LateUpdate then passes the finger's position
 * to TutorialAim. Closing waits for OnDidEnterPopup and goes through CloseNow; OnLeavePopup stops
 * the endless tweens, which are found by their ids.
 */
#include "screens/tutorial_popup.h"

#include <string>
#include <vector>

#include "engine/render/toolkit_camera.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "screens/tutorial_aim.h"

using engine::GameObject;
using engine::Vector3;
using Arrow = TutorialInfo::ArrowDirection;
using Tutorial = TutorialInfo::Tutorial;

namespace {

// A view that isn't set is skipped quietly.
void SetActive(const engine::Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// The text of a row's field: the string table's, in the player's language, when the row names a key.
std::string Shown(const std::string& key, const std::string& text) { return key.empty() ? text : Locale::GetString(key); }

// any_cast matches the exact stored type, so each accepted form is tried by itself. For a row
// stored by value the result points into `part` and lives no longer than it does, which is why
// OnEnterPopup copies the row.
const Tutorial* RowOf(const std::any& part) {
  if (auto* row = std::any_cast<const Tutorial*>(&part)) return *row;
  if (auto* row = std::any_cast<Tutorial*>(&part)) return *row;
  if (auto* row = std::any_cast<Tutorial>(&part)) return row;
  return nullptr;
}

// A camera stored as ToolkitCamera* doesn't match Camera*, so it needs its own cast. Null isn't an
// error yet; Show reports it only when there is a target to place.
engine::Camera* CameraOf(const std::any& part) {
  if (auto* cam = std::any_cast<engine::Camera*>(&part)) return *cam;
  if (auto* cam = std::any_cast<engine::ToolkitCamera*>(&part)) return *cam;
  return nullptr;
}

// The target, or none; false when the part holds something else.
bool TargetOf(const std::any& part, GameObject*& target) {
  target = nullptr;
  // An empty part and a nullptr both mean no target. A GameObject* that is null passes below with
  // the same result.
  if (!part.has_value() || std::any_cast<std::nullptr_t>(&part)) return true;
  if (auto* go = std::any_cast<GameObject*>(&part)) {
    target = *go;
    return true;
  }
  return false;
}

}  // namespace

// The template's tap area and OK button send "Close" and "Close2" by name, so these strings must
// match the ones given there.
TutorialPopupHandler::TutorialPopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnDidEnterPopup", [this](const std::any&) { OnDidEnterPopup(); });
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("Close", [this](const std::any&) { Close(); });
  RegisterMessage("Close2", [this](const std::any&) { Close2(); });
}

void TutorialPopupHandler::Awake() { SetActive(xmasDeco, Director::IsChristmas()); }

void TutorialPopupHandler::OnEnterPopup(const std::any& param) {
  const auto* parts = std::any_cast<std::vector<std::any>>(&param);
  // The size is checked before any part is read, and a non-null row implies three parts, so
  // reading part 2 below stays in range.
  const Tutorial* row = parts && parts->size() == 3 ? RowOf((*parts)[0]) : nullptr;
  GameObject* target = nullptr;
  if (!row || !TargetOf((*parts)[2], target)) {
    // A caller's mistake: nothing to show, so the popup goes again once it may.
    Hollyfen::Debugger::LogError("TutorialPopup : the parameter must be [tutorial, camera, target]");
    // The empty tutorial is what tells OnDidEnterPopup to close the popup once it has opened.
    tutorial.reset();
    isGuide = false;
    isCloseable = false;
    StopArrow();
    StopFinger();
    for (const auto* view : {&small, &full, &maskRoot, &curtainBg}) SetActive(*view, false);
    return;
  }
  tutorial = *row;
  sceneCamera = CameraOf((*parts)[1]);
  Show(*tutorial, target);
}

void TutorialPopupHandler::Show(const Tutorial& step, GameObject* target) {
  // 1. A clean start.
  StopArrow();
  StopFinger();
  SetActive(maskRoot, false);
  // The template's hole has radius 0.5 at scale 1, so the radius equals maskSize: size 2 gives
  // scale 4 and radius 2.
  if (GameObject* m = mask.get()) m->transform().SetLocalScale(2.0f * static_cast<float>(step.maskSize));
  isGuide = false;
  isCloseable = false;
  TutorialAim::DirectionActive(false);

  // 2. The speech box or the page.
  const bool isSmall = step.popupType == TutorialInfo::kSmall;
  SetActive(full, !isSmall);
  SetActive(small, isSmall);
  if (isSmall) {
    if (engine::TextMesh* label = smallMessage.get()) label->SetText(Shown(step.messageKey, step.message));
    if (engine::BoxCollider* tap = smallBtnBoxCollider.get()) {
      tap->SetCenter(Vector3::zero());
      tap->SetSize(kTapAreaSize);
    }
    if (GameObject* bg = smallBg.get()) bg->transform().SetLocalPosition({0, step.posY, -1});
    // Step 1/0 has neither and shows the down hint. Step 4/0 has no dimmed level either, but its
    // kGuide2 type gives it the click hint.
    const bool click = step.arrowType == TutorialInfo::kGuide2 || step.isShowBg;
    SetActive(smallBtnDown, !click);
    SetActive(smallBtnClick, click);
  } else {
    if (engine::TextMesh* label = fullTitle.get()) label->SetText(Shown(step.titleKey, step.title));
    if (engine::TextMesh* label = fullMessage.get()) label->SetText(Shown(step.messageKey, step.message));
    if (engine::SpriteRenderer* picture = fullSprite.get()) picture->SetSprite(step.spriteName);
  }

  // 3. Where the target stands, as the scene camera sees it; without a target the last place stays.
  if (target) {
    // A target at (2, -6, 0) seen from a camera 10 units in front of it becomes (2, -6, 10).
    if (engine::Camera* cam = sceneCamera.get())
      tutorialPosition = cam->transform().InverseTransformPoint(target->transform().position());
    else
      Hollyfen::Debugger::LogError("TutorialPopup : no scene camera to place the target in");
  }

  // 4. The spotlight.
  if (step.isMask) {
    SetActive(maskRoot, true);
    if (GameObject* m = maskRoot.get()) m->transform().SetLocalPosition({tutorialPosition.x, tutorialPosition.y, 0});
  }

  // 5. The dimmed level, and the slide up when it closes.
  if (PopupAnimation* slide = popupAnimation.get()) {
    // A step that doesn't dim the level closes without a slide.
    slide->SetCloseDirection(step.isShowBg ? PopupAnimation::DIRECTION::UP : PopupAnimation::DIRECTION::NONE);
    slide->SetCloseDuration(kCloseSlideSeconds);
  }
  SetActive(curtainBg, step.isShowBg);

  // 6 and 7. The arrow and the finger.
  if (step.arrowType == TutorialInfo::kNone)
    StopArrow();
  else
    StartArrow(step.arrowDirection);
  // Only the two guide types sweep and drive the aim; a finger of another type pulses on the spot.
  if (!step.isFinger)
    StopFinger();
  else if (step.arrowType == TutorialInfo::kGuide)
    AnimateGuide();
  else if (step.arrowType == TutorialInfo::kGuide2)
    AnimateGuide2();
  else
    StartFinger();
}

void TutorialPopupHandler::OnDidEnterPopup() {
  // Set before CloseNow, so that if the scene refuses that close, a later tap can still get
  // through.
  isCloseable = true;
  if (!tutorial) CloseNow();
}

void TutorialPopupHandler::OnLeavePopup() {
  // Both animations loop without end, so they must be stopped here.
  StopArrow();
  StopFinger();
}

void TutorialPopupHandler::LateUpdate() {
  if (!isGuide) return;
  if (GameObject* f = finger.get()) TutorialAim::TutorialGuide(f->transform().localPosition());
}

void TutorialPopupHandler::Close() {
  if (isCloseable) CloseNow();
}

void TutorialPopupHandler::Close2() {
  if (!isCloseable) return;
  // Played after the check, so a refused tap makes no sound.
  Hollyfen::HFSoundHelper::Play("common_button");
  CloseNow();
}

void TutorialPopupHandler::CloseNow() {
  // isGuide goes first, so LateUpdate stops aiming while the popup is still sliding out.
  if (isGuide) {
    isGuide = false;
    TutorialAim::DirectionActive(false);
  }
  // Cleared only when the scene accepts the close: further taps are then ignored, while a refused
  // close can be tried again.
  if (Scene::ClosePopup(kName)) isCloseable = false;
}

std::optional<float> TutorialPopupHandler::ArrowAngle(Arrow direction) {
  // The drawing points up at 0 and positive angles turn it to the left, so 315 points up and
  // right.
  switch (direction) {
    case Arrow::Up: return 0.0f;
    case Arrow::Down: return 180.0f;
    case Arrow::RightUp: return 315.0f;
    case Arrow::RightDown: return 215.0f;  // as authored, not 225
    case Arrow::Left: return 90.0f;
    default: return std::nullopt;
  }
}

void TutorialPopupHandler::StartArrow(Arrow direction) {
  const std::optional<float> angle = ArrowAngle(direction);
  GameObject* a = arrow.get();
  // A direction of None ends here, so step 2/2 shows no arrow although its arrowType isn't kNone.
  if (!angle || !a) {
    StopArrow();
    return;
  }
  a->SetActive(true);
  a->transform().SetLocalPosition({tutorialPosition.x, tutorialPosition.y, kPointerDepth});
  // The arrow object stands on the target and its image hangs 2.5 below, so the turn swings the
  // image around the target. At 180 it sits above and points down.
  a->transform().SetLocalEulerAngles({0, 0, *angle});
  // The old tween must end before the image goes back to rest, or two tweens would move it at
  // once.
  engine::TweenManager::KillById(kArrowAnimationId);
  if (GameObject* img = arrowImg.get()) {
    img->transform().SetLocalPosition(kArrowImageRest);
    engine::Tween::MoveLocal(img->transform(), kArrowImageRest + Vector3{0, 1, 0}, kBounceSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kArrowAnimationId)
        .SetTarget(img);
  }
}

void TutorialPopupHandler::StopArrow() {
  SetActive(arrow, false);
  engine::TweenManager::KillById(kArrowAnimationId);
}

void TutorialPopupHandler::ShowFingerAt(Vector3 start) {
  // Pulse and sweep share this id, so a new one replaces whichever is running.
  engine::TweenManager::KillById(kFingerAnimationId);
  if (GameObject* f = finger.get()) {
    f->SetActive(true);
    f->transform().SetLocalPosition(start);
  }
  // A pulse may have been stopped part way, leaving the image smaller than 1.
  if (GameObject* img = fingerImg.get()) img->transform().SetLocalScale(1);
}

void TutorialPopupHandler::StartFinger() {
  ShowFingerAt({tutorialPosition.x, tutorialPosition.y, kPointerDepth});
  if (GameObject* img = fingerImg.get())
    engine::Tween::Scale(img->transform(), 0.8f, kBounceSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kFingerAnimationId)
        .SetTarget(img);
}

void TutorialPopupHandler::StopFinger() {
  SetActive(finger, false);
  engine::TweenManager::KillById(kFingerAnimationId);
}

// Sweeps over the shooter, left to right and back, so the guide shows the shot turning.
void TutorialPopupHandler::AnimateGuide() {
  const Vector3 p = tutorialPosition;
  // Depth counts from the target here, unlike the arrow's. For a shooter at (2, -6, 10) the sweep
  // starts at (-1, -3, 0) and turns at (5, -3, 0).
  const float z = p.z + kPointerDepth;
  SweepFinger({p.x - 3, p.y + 3, z}, {{p.x, p.y + 4, z}, {p.x + 3, p.y + 3, z}, {p.x, p.y + 4, z}, {p.x - 3, p.y + 3, z}},
              kGuideSweepSeconds);
}

// Runs up and down beside the wall, so the guide shows the bounce.
void TutorialPopupHandler::AnimateGuide2() {
  const Vector3 p = tutorialPosition;
  const float z = p.z + kPointerDepth, x = p.x + 1;
  // The path ends where it starts, so the loop restarts without a jump.
  SweepFinger({x, p.y + 2, z}, {{x, p.y, z}, {x, p.y - 2, z}, {x, p.y, z}, {x, p.y + 2, z}}, kGuide2SweepSeconds);
}

// From `start` through the closed path, over and over at an even speed; the guide follows.
void TutorialPopupHandler::SweepFinger(Vector3 start, std::vector<Vector3> path, float seconds) {
  isGuide = true;
  ShowFingerAt(start);
  if (GameObject* f = finger.get())
    engine::Tween::PathLocal(f->transform(), std::move(path), seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetId(kFingerAnimationId)
        .SetTarget(f);
}
