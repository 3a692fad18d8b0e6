/*
 * Compares the orientation to lay out for with the stored one on every update and starts a change
 * when they differ. A change sets the camera's resolution at once, but is announced only when the
 * screen has taken its new shape. The rotation lock is asked for on waking and on focus changes,
 * and while it holds the layout stays portrait.
 */
#include "scene/orientation_observer.h"

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/toolkit_camera.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "scene/gui_anchor2.h"
#include "scene/handler_roles.h"
#include "scene/layout_design.h"
#include "scene/scene.h"

using engine::Screen;
using engine::ScreenOrientation;
using Hollyfen::Debugger;

namespace {

struct ObserverState {
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool androidLock = false;
};

ObserverState& S() {
  static ObserverState s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { OrientationObserver::ResetForTests(); }), true);

// Only Portrait and LandscapeLeft can match, so a change must be started with one of these two.
// 640 x 960 matches Portrait; a square screen matches neither.
bool ShapeMatches(ScreenOrientation ori) {
  if (ori == ScreenOrientation::LandscapeLeft) return Screen::width() > Screen::height();
  if (ori == ScreenOrientation::Portrait) return Screen::height() > Screen::width();
  return false;
}

}  // namespace

ScreenOrientation OrientationObserver::Orientation() { return S().orientation; }
bool OrientationObserver::AndroidLock() { return S().androidLock; }

bool OrientationObserver::IsPortrate() { return S().androidLock || GUIAnchor2::IsPortrate(); }

void OrientationObserver::OrientationLock(bool isLock) {
  if (S().androidLock && !isLock) return;
  Screen::SetAutorotateToPortrait(!isLock);
  Screen::SetAutorotateToPortraitUpsideDown(!isLock);
  Screen::SetAutorotateToLandscapeRight(!isLock);
  Screen::SetAutorotateToLandscapeLeft(!isLock);
  if (!isLock) Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation ori) {
  engine::Camera* main = engine::Camera::main();
  if (!Debugger::Assert(main != nullptr, "OrientationObserver.UpdateCamResolution : no main camera")) return;
  auto* toolkit = main->gameObject()->GetComponent<engine::ToolkitCamera>();
  if (!toolkit) return;
  // The settings may belong to another toolkit camera, so the resolution and the matrix update
  // both go to that one.
  engine::ToolkitCamera& settings = toolkit->settings();
  using namespace LayoutDesign;
  if (ori == ScreenOrientation::Portrait)
    settings.SetNativeResolution(kShortSidePixels, kLongSidePixels);
  else if (ori == ScreenOrientation::LandscapeLeft)
    settings.SetNativeResolution(kLongSidePixels, kShortSidePixels);
  else
    return;
  settings.UpdateCameraMatrix();
}

void OrientationObserver::Awake() {
  (void)resetHooked;
  // The starting orientation is taken over without an announcement.
  S().orientation = Screen::orientation();
  UpdateCamResolution(S().orientation);
  UpdateAndroidScreenLock();
}

void OrientationObserver::OnApplicationFocus(bool) { UpdateAndroidScreenLock(); }

void OrientationObserver::Update() {
  // The lock counts as portrait, so a locked device is never laid out for landscape here.
  if (IsPortrate()) {
    if (S().orientation != ScreenOrientation::Portrait) setOrientation(ScreenOrientation::Portrait);
  } else if (S().orientation != ScreenOrientation::LandscapeLeft) {
    setOrientation(ScreenOrientation::LandscapeLeft);
  }
}

void OrientationObserver::setOrientation(ScreenOrientation ori) {
  // Stored before the routine starts, so the next Update sees no difference and starts no second
  // change. Orientation() therefore gives the new value before onChange is raised.
  S().orientation = ori;
  StartRoutine(CoChangeOrientation(ori));
}

engine::Routine OrientationObserver::CoChangeOrientation(ScreenOrientation ori) {
  UpdateCamResolution(ori);
  // A phone reports the new orientation before its screen has the new shape.
  do {
    // Waits for at least one end of frame, even when the shape already matches.
    co_await engine::WaitForEndOfFrame{};
  } while (!ShapeMatches(ori));
  co_await engine::NextFrame{};
  // Listeners of onChange run before the screens get their message.
  onChange.Invoke(ori);
  Scene::SendMessage<IHandlerBase>(kOrientationChangedMessage, ori, engine::SendMessageOptions::DontRequireReceiver);
}

void OrientationObserver::UpdateAndroidScreenLock() {
  bool locked = false;
  // The bridge's failure stops here: it comes from the wake and focus callbacks, where nothing
  // could handle it, and the lock we know is still the best answer.
  try {
    locked = Hollyfen::NativeInterface::IsRotationLock();
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("OrientationObserver.UpdateAndroidScreenLock : ") + e.what());
    return;
  }
  if (locked == S().androidLock) return;
  // Must be stored before the call below: OrientationLock ignores an unlock while the stored lock
  // is still on.
  S().androidLock = locked;
  OrientationLock(locked);
  // A lock that arrives in landscape turns the screen and the layout to portrait. After an unlock,
  // Update follows whatever the screen shows.
  if (locked && S().orientation != ScreenOrientation::Portrait) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    setOrientation(ScreenOrientation::Portrait);
  }
}

void OrientationObserver::ResetForTests() {
  S() = ObserverState{};
  // The listener list is static too, so it would otherwise outlive the test.
  onChange.Clear();
}
