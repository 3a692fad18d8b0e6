/*
 * Builds SDL events by hand, feeds them to WindowEvents::Handle() and checks what the engine
 * reports afterwards. Input tests run Step() between handling and checking, and events handled
 * before the same Step() belong to one frame. Touches are compared as text, so one string covers
 * id, phase and position. The lifecycle test compares the order of callbacks in a shared log
 * instead.
 */
#include "engine/sdl/window_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/test_support.h"

namespace engine::sdl {
namespace {

// SDL_Event is a union, so the position must go into the member that matches the type: motion for
// moves, button for presses and releases. The default which of 0 stands for a real mouse, as
// opposed to SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
  }
  return e;
}

// x and y are fractions of the window: 0.5 of 800 is pixel 400, which is 320 past the 80-pixel
// bar.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

// Writes each touch as "id phase x,y", joined by "; ", with positions cut to whole numbers. kPhase
// is indexed by the phase's number, so its order must follow TouchPhase.
std::string Touches() {
  std::string out;
  static const char* kPhase[] = {"began", "moved", "stationary", "ended", "canceled"};
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (!out.empty()) out += "; ";
    out += std::to_string(t.fingerId) + " " + kPhase[static_cast<int>(t.phase)] + " " +
           std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
  }
  return out;
}

// A 640 x 960 game in an 800 x 960 window: 80-pixel bars left and right.
class WindowEventsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events_.SetLetterbox(Letterbox::Fit(640, 960, 800, 960, 800, 960));
  }
  // Handles the whole sequence before a single Step(), so two fingers in one call appear in the
  // same frame.
  std::string After(const std::vector<SDL_Event>& sequence) {
    for (const SDL_Event& e : sequence) events_.Handle(e);
    Step();
    return Touches();
  }
  WindowEvents events_;
};

TEST_F(WindowEventsTest, PointersBecomeTouchesInContentPixelsFromTheBottomLeft) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::string touches;
  };
  const Case cases[] = {
      {"the mouse is touch 0", {Mouse(SDL_MOUSEBUTTONDOWN, 400, 100)}, "0 began 320,860"},
      {"a press on a bar is not on the game", {Mouse(SDL_MOUSEBUTTONDOWN, 40, 100)}, ""},
      {"the mouse SDL makes from a finger is left out", {Mouse(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_TOUCH_MOUSEID)}, ""},
      {"fingers count from 1", {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 9, 0.5f, 0.75f)},
       "1 began 320,720; 2 began 320,240"},
  };
  for (const Case& c : cases) {
    // Each case needs a new engine and a new WindowEvents, or a button or finger still held from
    // the case before would show up. Replacing events_ also drops its letterbox, so that is set
    // again.
    Engine::Reset();
    events_ = WindowEvents();
    events_.SetLetterbox(Letterbox::Fit(640, 960, 800, 960, 800, 960));
    EXPECT_EQ(After(c.events), c.touches) << c.what;
  }
}

TEST_F(WindowEventsTest, ADragIntoTheBarsStaysOnTheEdgeAndLiftsThere) {
  After({Mouse(SDL_MOUSEBUTTONDOWN, 400, 480)});
  // Pixel 10 lies 70 left of the content, which starts at 80, so x is clamped to 0; y is 960 - 480
  // = 480.
  EXPECT_EQ(After({Mouse(SDL_MOUSEMOTION, 10, 480)}), "0 moved 0,480");
  EXPECT_EQ(After({Mouse(SDL_MOUSEBUTTONUP, 5, 480)}), "0 ended 0,480");
  // A finger's id is free again once it lifts.
  After({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
  After({Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
  EXPECT_EQ(After({Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f)}), "1 began 320,480");
}

TEST_F(WindowEventsTest, WheelNotchesOfAFrameAddUp) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  events_.Handle(e);
  // The same event is reused: y is overwritten and x added, so the frame's total is (0 + 1, 2 - 1)
  // = (1, 1).
  e.wheel.x = 1;
  e.wheel.y = -1;
  events_.Handle(e);
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(1, 1));
}

TEST_F(WindowEventsTest, EscapeAndThePhoneBackKeyAreTheBackKey) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    events_.Handle(Key(SDL_KEYDOWN, key));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << key;
    // The key is released and a frame stepped before the next round, so the second key has to
    // produce a press of its own.
    events_.Handle(Key(SDL_KEYUP, key));
    Step();
  }
  events_.Handle(Key(SDL_KEYDOWN, SDLK_a, true));  // a repeat is no new press
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

class Lifecycle : public Component {
 public:
  explicit Lifecycle(std::vector<std::string>* log) : log_(log) {}
  void OnApplicationPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { log_->push_back(focused ? "focus" : "blur"); }

 private:
  std::vector<std::string>* log_;
};

// The second and third events add nothing to the log, since the window is unfocused and so paused
// throughout. Focus coming back then resumes. The last two events pause and resume with focus
// kept, so no "blur" or "focus" appears there.
TEST_F(WindowEventsTest, LosingFocusOrMinimisingPausesOnceAndFocusResumes) {
  std::vector<std::string> log;
  GameObject::Create("Game")->AddComponent<Lifecycle>(&log);
  events_.SetPauseListener([&](bool paused) { log.push_back(paused ? "sound held" : "sound on"); });
  for (Uint8 e : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                  SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED})
    events_.Handle(Window(e));
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "sound held", "resume", "sound on", "focus", "pause",
                                           "sound held", "resume", "sound on"}));
  EXPECT_FALSE(events_.paused());
}

TEST_F(WindowEventsTest, ClosingTheWindowAsksForAnOrderlyQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events_.Handle(quit);
  // The request is visible straight after Handle(), without a Step().
  EXPECT_TRUE(Engine::Get().quitRequested());
}

}  // namespace
}  // namespace engine::sdl
