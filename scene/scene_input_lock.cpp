// Scene: input curtains, the input lock, the banner band and the back key.
#include <string>

#include "engine/input/input.h"
#include "engine/input/toolkit_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/toolkit_camera.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "scene/indicator_with_message.h"
#include "scene/scene.h"
#include "scene/scene_state.h"

using engine::GameObject;
using engine::Vector3;
using Hollyfen::Debugger;
using scene_detail::S;

namespace {

// Covers or uncovers what is frontmost: the current popup, else the current screen and the overlays.
void SetFrontCurtains(bool on) {
  // Showing a popup has already covered what lies beneath it, so the popup alone is switched here.
  // Uncovering the screens as well on unlock would let input through behind an open popup.
  if (GameObject* popup = S().currentPopup.get()) {
    Scene::SetCurtain(popup, on);
  } else if (S().currentScene) {
    scene_detail::SetScreenCurtains(on);
  }
}

}  // namespace

// Needs a child named "curtain" with a box collider, and a camera belonging to the member. Each
// missing part is reported and ends the call before anything is changed.
void Scene::SetCurtain(engine::GameObject* member, bool on) {
  if (!Debugger::Assert(member != nullptr, "sceneMember is null")) return;
  GameObject* curtain = member->FindChild("curtain");
  if (!Debugger::Assert(curtain != nullptr, "curtain is null")) return;
  engine::Camera* cam = scene_detail::MemberCamera(member);
  if (!Debugger::Assert(cam != nullptr, "cam is null")) return;
  auto* boxCol = curtain->GetComponent<engine::BoxCollider>();
  if (!Debugger::Assert(boxCol != nullptr, "boxCol is null")) return;
  if (on) {
    // Over the whole view with a margin, so nothing at the edges slips past.
    const engine::Vector2 view = GetCameraSizeInWorldSpace(cam);
    // A plain camera with orthographic size 5 and aspect 0.5 sees 5 x 10, so the box becomes 6 x
    // 12 x 1.2.
    boxCol->SetSize({view.x * 1.2f, view.y * 1.2f, 1.2f});
    auto* tk = dynamic_cast<engine::ToolkitCamera*>(cam);
    // With the origin at the bottom left the view runs from 0 to its full size, so the box is
    // centred at half of it. For other cameras the collider keeps the centre it has.
    if (tk && tk->settings().orthographicOrigin() == engine::OrthographicOrigin::BottomLeft)
      boxCol->SetCenter({view.x / 2, view.y / 2, 0});
  }
  // Sent before the switch, so a receiver still finds the curtain in its former state.
  member->SendMessage("OnCurtainActive", on, engine::SendMessageOptions::DontRequireReceiver);
  curtain->SetActive(on);
}

// Unlike a missing member or curtain, a missing collider is only reported; the curtain is still
// returned.
engine::GameObject* Scene::GetCurtain(engine::GameObject* member) {
  if (!Debugger::Assert(member != nullptr, "sceneMember is null")) return nullptr;
  GameObject* curtain = member->FindChild("curtain");
  if (!Debugger::Assert(curtain != nullptr, "curtain is null")) return nullptr;
  Debugger::Assert(curtain->GetComponent<engine::BoxCollider>() != nullptr, "boxCol is null");
  return curtain;
}

// The lock is a flag, not a count: locking twice covers the front twice, and one Unlock releases
// it.
void Scene::Lock(bool enableCurtain, const std::string& message) {
  Debugger::Log("Scene.Lock");
  SetFrontCurtains(true);
  if (enableCurtain) IndicatorWithMessage::Show(message);
  S().isLocked = true;
}

void Scene::Unlock() {
  Debugger::Log("Scene.UnLock");
  SetFrontCurtains(false);
  IndicatorWithMessage::Hide();
  S().isLocked = false;
}

bool Scene::IsLocked() { return S().isLocked; }

// The collider sits on the camera's own object and is reused if there is one, so calling this
// again resizes the band instead of adding a second.
void Scene::BlockBanner(engine::Camera* camera) {
  if (!Debugger::Assert(camera != nullptr, "camera is null")) return;
  GameObject* go = camera->gameObject();
  auto* box = go->GetComponent<engine::BoxCollider>();
  if (!box) box = go->AddComponent<engine::BoxCollider>();
  constexpr float kBandShare = 0.078125f;  // of the view's height
  if (auto* tk = dynamic_cast<engine::ToolkitCamera*>(camera)) {
    engine::Rect e = tk->ScreenExtents();
    const float band = kBandShare * e.height;
    box->SetSize({e.width, band, 1});
    if (tk->settings().orthographicOrigin() == engine::OrthographicOrigin::BottomLeft)
      box->SetCenter({0, -(e.height / 2 - band / 2), 1});
    else
      box->SetCenter({0, -(e.height - band / 2), 1});
  } else {
    // The orthographic size is half the view's height, hence the factor 2. With size 5 and aspect
    // 0.5 the band is 5 wide and 0.78125 high, centred at y = -4.609375, its lower edge on the
    // view's bottom at -5.
    const float size = camera->orthographicSize();
    const float band = kBandShare * 2 * size;
    box->SetSize({2 * size * camera->aspect(), band, 0.1f});
    box->SetCenter({0, -(size - band / 2), 1});
  }
  // A reused collider may have been switched off.
  box->SetEnabled(true);
}

// ----- back key -----

bool Scene::EnableAndroidEscapeEvent() { return S().enableAndroidEscapeEvent; }

void Scene::SetEnableAndroidEscapeEvent(bool on) {
  // Removed first, so turning it on twice registers it once.
  auto& event = engine::ToolkitInput::OnInputUpdate();
  event.Remove(&Scene::OnAndroidEscape);
  if (on) event.Add(&Scene::OnAndroidEscape);
  S().enableAndroidEscapeEvent = on;
}

// The desktop builds play the part of the editor here: their Escape key is the phone's back key.
void Scene::OnAndroidEscape() {
  auto& s = S();
  // Counted before the lock is checked, so time spent locked also counts towards the interval.
  s.passTime += engine::Time::deltaTime();
  if (s.isLocked) return;
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
  if (s.passTime < ESCAPE_TIME_INTERVAL) return;  // too soon after the last one: dropped
  // Reset only by a press that is taken; dropped ones do not prolong the wait.
  s.passTime = 0;
  Escape();
}

// Exactly one receiver is tried, the popup before the screen. Lock and interval are checked in
// OnAndroidEscape, so a direct call passes both by.
void Scene::Escape() {
  if (GameObject* popup = S().currentPopup.get())
    popup->SendMessage("OnEscape", {}, engine::SendMessageOptions::DontRequireReceiver);
  else if (GameObject* screen = S().currentScene.get())
    screen->SendMessage("OnEscape", {}, engine::SendMessageOptions::DontRequireReceiver);
  else
    Debugger::LogWarning("Escape : Does not response any scene or popup.");
}
