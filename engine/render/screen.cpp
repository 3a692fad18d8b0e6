/*
 * Holds one screen state for the whole process and decides when the picture turns. Two inputs meet
 * here, what the game requests and how the device is held, and both end in Show(), which sets the
 * visible orientation and makes the size fit it. A fixed request is shown directly, while
 * AutoRotation goes through FollowDevice() and the four permission flags.
 */
#include "engine/render/screen.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;  // shown
  ScreenOrientation requested = ScreenOrientation::Portrait;
  ScreenOrientation device = ScreenOrientation::Portrait;
  bool rotPortrait = true, rotPortraitUpsideDown = true, rotLandscapeLeft = true, rotLandscapeRight = true;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { Screen::Reset(); }), true);

bool IsPortraitValue(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

bool IsLandscapeValue(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// The size is swapped only when its shape contradicts the orientation: 640 x 960 shown as
// LandscapeLeft becomes 960 x 640, and going on to LandscapeRight leaves it alone. A square size
// is not swapped.
void Show(ScreenState& s, ScreenOrientation o) {
  s.orientation = o;
  if ((IsPortraitValue(o) && s.width > s.height) || (IsLandscapeValue(o) && s.height > s.width)) std::swap(s.width, s.height);
}

bool MayRotateTo(const ScreenState& s, ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::Portrait: return s.rotPortrait;
    case ScreenOrientation::PortraitUpsideDown: return s.rotPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft: return s.rotLandscapeLeft;
    case ScreenOrientation::LandscapeRight: return s.rotLandscapeRight;
    default: return false;
  }
}

// Called after a change of request or of device; under a fixed request, or when the device's
// orientation is not permitted, the shown one stays.
void FollowDevice(ScreenState& s) {
  if (s.requested == ScreenOrientation::AutoRotation && MayRotateTo(s, s.device)) Show(s, s.device);
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  State().width = width < 1 ? 1 : width;
  State().height = height < 1 ? 1 : height;
}

float Screen::dpi() { return State().dpi; }
// A negative or NaN value fails the comparison and is stored as 0.
void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 0; }

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  ScreenState& s = State();
  // Stored even for Unknown, which shows nothing new and also ends following the device.
  s.requested = orientation;
  if (orientation == ScreenOrientation::AutoRotation)
    FollowDevice(s);
  else if (IsPortraitValue(orientation) || IsLandscapeValue(orientation))
    Show(s, orientation);
}

ScreenOrientation Screen::requestedOrientation() { return State().requested; }
ScreenOrientation Screen::deviceOrientation() { return State().device; }

void Screen::SetDeviceOrientation(ScreenOrientation orientation) {
  if (!IsPortraitValue(orientation) && !IsLandscapeValue(orientation)) return;
  ScreenState& s = State();
  // Remembered under a fixed request too, so that a later switch to AutoRotation can turn to it at
  // once.
  s.device = orientation;
  FollowDevice(s);
}

ScreenOrientation Screen::OrientationOfShape(int width, int height) {
  const ScreenState& s = State();
  // The right-hand twin is chosen only when left is off and right is on. With both off the answer
  // is still LandscapeLeft, which MayRotateTo() then refuses.
  if (width > height)
    return s.rotLandscapeLeft || !s.rotLandscapeRight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::LandscapeRight;
  if (height > width)
    return s.rotPortrait || !s.rotPortraitUpsideDown ? ScreenOrientation::Portrait : ScreenOrientation::PortraitUpsideDown;
  return ScreenOrientation::Unknown;
}

bool Screen::autorotateToPortrait() { return State().rotPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().rotPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().rotLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().rotLandscapeRight; }
// These setters only store the permission; the screen does not turn until the next
// SetOrientation() or SetDeviceOrientation() consults it.
void Screen::SetAutorotateToPortrait(bool on) { State().rotPortrait = on; }
void Screen::SetAutorotateToPortraitUpsideDown(bool on) { State().rotPortraitUpsideDown = on; }
void Screen::SetAutorotateToLandscapeLeft(bool on) { State().rotLandscapeLeft = on; }
void Screen::SetAutorotateToLandscapeRight(bool on) { State().rotLandscapeRight = on; }

void Screen::Reset() {
  (void)registered;
  State() = ScreenState{};
}

}  // namespace engine
