#include "engine/render/screen.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool rotPortrait = true, rotPortraitUpsideDown = true, rotLandscapeLeft = true, rotLandscapeRight = true;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { Screen::Reset(); }), true);

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  State().width = width < 1 ? 1 : width;
  State().height = height < 1 ? 1 : height;
}

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 0; }

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  ScreenState& s = State();
  s.orientation = orientation;
  bool portrait = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
  bool landscape = orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
  if ((portrait && s.width > s.height) || (landscape && s.height > s.width)) std::swap(s.width, s.height);
}

bool Screen::autorotateToPortrait() { return State().rotPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().rotPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().rotLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().rotLandscapeRight; }
void Screen::SetAutorotateToPortrait(bool on) { State().rotPortrait = on; }
void Screen::SetAutorotateToPortraitUpsideDown(bool on) { State().rotPortraitUpsideDown = on; }
void Screen::SetAutorotateToLandscapeLeft(bool on) { State().rotLandscapeLeft = on; }
void Screen::SetAutorotateToLandscapeRight(bool on) { State().rotLandscapeRight = on; }

void Screen::Reset() {
  (void)registered;
  State() = ScreenState{};
}

}  // namespace engine
