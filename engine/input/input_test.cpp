/*
 * Queues input through the Push functions, advances frames with Step, and compares what the
 * polling getters and the toolkit's input event report. The tests push first and step afterwards,
 * because queued input reaches the getters only when a frame runs. Touch0 and Mouse0 flatten one
 * frame's state into a short string, so a whole sequence of frames can be compared as a list.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/toolkit_input.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class InputTest : public testing::EngineTest {
 protected:
  // What the game would see of touch 0 in this frame.
  static std::string Touch0() {
    if (Input::touchCount() == 0) return "none";
    // Indexed by the number of the phase, so the names must keep the order of the TouchPhase
    // enumerators.
    static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    Touch t = Input::GetTouch(0);
    // Coordinates are cut to whole pixels and only the x part of the delta is printed, which is
    // why the touches here move sideways.
    return std::string(kNames[static_cast<int>(t.phase)]) + "(" + std::to_string(static_cast<int>(t.position.x)) +
           "," + std::to_string(static_cast<int>(t.position.y)) + ") d" + std::to_string(static_cast<int>(t.deltaPosition.x));
  }
  static std::string Mouse0() {
    // A press frame reads "down held 5" but a release frame only "up 9": the button no longer
    // counts as held in the frame it goes up.
    return std::string(Input::GetMouseButtonDown(0) ? "down " : "") + (Input::GetMouseButton(0) ? "held " : "") +
           (Input::GetMouseButtonUp(0) ? "up " : "") + std::to_string(static_cast<int>(Input::mousePosition().x));
  }
};

TEST_F(InputTest, TouchPhasesFollowTheEventsFrameByFrame) {
  std::vector<std::string> seen;
  auto frame = [&] {
    Step();
    seen.push_back(Touch0());
  };
  Input::PushTouch(0, TouchPhase::Began, {10, 20});
  frame();
  Input::PushTouch(0, TouchPhase::Moved, {30, 20});
  frame();
  // No event is queued for this frame, so the touch turns Stationary with a zero delta.
  frame();
  // The last frame left the touch at x 30, so 35 and then 50 show as one Moved with a delta of 50
  // - 30 = 20.
  Input::PushTouch(0, TouchPhase::Moved, {35, 20});
  Input::PushTouch(0, TouchPhase::Moved, {50, 20});  // two moves in one frame add up
  frame();
  Input::PushTouch(0, TouchPhase::Ended, {50, 20});
  frame();
  // An ended touch stays readable for the frame of its end and is gone in this one.
  frame();
  // A tap queued in one go still shows its down and its up, a frame apart.
  Input::PushTap({7, 8});
  frame();
  frame();
  frame();
  Input::PushTouch(0, TouchPhase::Began, {1, 1});
  frame();
  Input::PushTouch(0, TouchPhase::Canceled, {1, 1});
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"Began(10,20) d0", "Moved(30,20) d20", "Stationary(30,20) d0",
                                            "Moved(50,20) d20", "Ended(50,20) d0", "none", "Began(7,8) d0",
                                            "Ended(7,8) d0", "none", "Began(1,1) d0", "Canceled(1,1) d0"}));
}

TEST_F(InputTest, ButtonsAndKeysReportDownAndUpInTheirOwnFrames) {
  std::vector<std::string> seen;
  Input::PushMouseButton(0, true, {5, 5});
  Input::PushMouseButton(0, false, {9, 5});  // waits for the next frame
  Input::PushKeyPress(KeyCode::Escape);      // and so does everything queued after it
  // Frame 1 applies the press at 5, frame 2 the release at 9 with Escape's down, frame 3 Escape's
  // up, and frame 4 is quiet.
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(Mouse0() + (Input::GetKeyDown(KeyCode::Escape) ? " escDown" : "") +
                   (Input::GetKey(KeyCode::Escape) ? " escHeld" : "") + (Input::GetKeyUp(KeyCode::Escape) ? " escUp" : ""));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"down held 5", "up 9 escDown escHeld", "9 escUp", "9"}));
  EXPECT_EQ(Input::queuedEvents(), 0);
}

TEST_F(InputTest, TheMouseStandsInForTouchZeroAndTheFirstFingerForTheMouse) {
  Input::PushMouseButton(0, true, {100, 200});
  Step();
  EXPECT_EQ(Touch0(), "Began(100,200) d0");
  Input::PushMouseMove({120, 200});
  Step();
  EXPECT_EQ(Touch0(), "Moved(120,200) d20");
  Input::PushMouseButton(0, false, {120, 200});
  Step();
  EXPECT_EQ(Touch0(), "Ended(120,200) d0");
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  // A finger drives button 0; a second finger does not.
  Input::PushTouch(3, TouchPhase::Began, {40, 40});
  Input::PushTouch(4, TouchPhase::Began, {80, 80});
  Step();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Mouse0(), "down held 40");
  // Finger 3 took button 0, so lifting finger 4 must leave it held.
  Input::PushTouch(4, TouchPhase::Ended, {80, 80});
  Step();
  EXPECT_EQ(Mouse0(), "held 40");
  Input::PushTouch(3, TouchPhase::Ended, {44, 40});
  Step();
  EXPECT_EQ(Mouse0(), "up 44");

  // With multi-touch off only the first finger counts.
  Input::SetMultiTouchEnabled(false);
  Input::PushTouch(1, TouchPhase::Began, {1, 1});
  Input::PushTouch(2, TouchPhase::Began, {2, 2});
  // Finger 3 ended in the frame before, so the one touch counted here is finger 1.
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  // The two escaped bytes are one UTF-8 character that has to arrive whole; both pushes join in
  // the order they were made.
  Input::PushText("h\xC3\xA9");
  Input::PushText("llo");
  Step();
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9llo");
  Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, WheelNotchesOfOneFrameAddUpAndLastThatFrame) {
  Input::PushMouseWheel({0, 1});
  Input::PushMouseWheel({0, 2});
  Input::PushMouseWheel({-1, 0});
  Step();
  // Each axis is summed on its own: x is 0 + 0 - 1 = -1 and y is 1 + 2 + 0 = 3.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-1, 3));
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

class EscapeCounter {
 public:
  void OnInput() { ++calls; }
  int calls = 0;
};

int freeCalls = 0;
void FreeHandler() { ++freeCalls; }

TEST_F(InputTest, ToolkitInputEventRegistersAHandlerOnceAndSeesThisFramesInput) {
  EscapeCounter counter;
  bool sawEscape = false;
  auto& event = ToolkitInput::OnInputUpdate();
  event.Add<&EscapeCounter::OnInput>(&counter);
  event.Add<&EscapeCounter::OnInput>(&counter);  // the same handler again: still once
  // The counter is a global that outlives the test, so it is set to zero before counting.
  freeCalls = 0;
  event.Add(&FreeHandler);
  event.Add(&FreeHandler);
  // Escape's up lasts a single frame of the three below, so the flag keeps its value once set.
  event.AddListener([&] { sawEscape = sawEscape || Input::GetKeyUp(KeyCode::Escape); });
  Input::PushKeyPress(KeyCode::Escape);
  Step(3);
  EXPECT_EQ(counter.calls, 3);
  EXPECT_EQ(freeCalls, 3);
  EXPECT_TRUE(sawEscape);  // raised after the input state is applied

  // One Remove is enough, because the second Add stored nothing.
  event.Remove<&EscapeCounter::OnInput>(&counter);
  event.Remove(&FreeHandler);
  Step();
  EXPECT_EQ(counter.calls, 3);
  EXPECT_EQ(freeCalls, 3);
}

}  // namespace
}  // namespace engine
