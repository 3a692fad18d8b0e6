/*
 * Feeds pushed input to an InputManager one frame at a time and compares the events it raises with
 * an expected journal. Listeners on the static events write the entries, and Frame puts a
 * bracketed marker before each step, so the lists show which frame raised what. The tests cover
 * the order within a gesture, a stopped time scale and the spacing of back keys.
 */
#include "scene/input_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/input.h"
#include "engine/time.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using widget_testing::Journal;

// Casting to int cuts off fractions, so the entries compare as whole pixels; z is left out.
std::string At(const char* what, Vector3 p) {
  return std::string(what) + "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

class InputManagerTest : public widget_testing::WidgetTest {
 protected:
  // The escape entry records the frame number rather than a position, because the back-key rows
  // check when a release was accepted.
  void SetUp() override {
    WidgetTest::SetUp();
    manager = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    InputManager::onMouseDown.AddListener([this](Vector3 p) { journal.push_back(At("down", p)); });
    InputManager::onMouseUp.AddListener([this](Vector3 p) { journal.push_back(At("up", p)); });
    InputManager::onMousePress.AddListener([this](Vector3 p) { journal.push_back(At("press", p)); });
    InputManager::onMouseDrag.AddListener([this](Vector3 p) { journal.push_back(At("drag", p)); });
    InputManager::onEscape.AddListener([this] { journal.push_back("escape@" + std::to_string(engine::Time::frameCount())); });
  }
  // A frame with the primary button going down, moving, or going up at a pixel position.
  void Frame(const char* what, Vector2 p = {}) {
    journal.push_back(std::string("[") + what + "]");
    const std::string w = what;
    // Other words, such as "hold" and "idle", push no input and just let a frame pass with the
    // button as it was.
    if (w == "down") Input::PushMouseButton(0, true, p);
    if (w == "move") Input::PushMouseMove(p);
    if (w == "up") Input::PushMouseButton(0, false, p);
    Step();
  }

  InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, AGestureRaisesDownPressDragAndUpInFrameOrder) {
  Frame("down", {100, 200});
  Frame("hold");
  Frame("move", {150, 200});
  Frame("up", {150, 200});
  Frame("idle");
  Frame("down", {150, 200});  // where the last gesture ended: no drag on the down frame
  Frame("up", {150, 200});
  // The first down also drags, because the position before it was (0,0) and the pointer is at
  // (100,200). In the move frame the press still carries the old point, since it is raised before
  // the position is updated, and the drag carries the new one. An up frame has no press: the up
  // has already cleared buttonDown.
  EXPECT_EQ(journal, (Journal{"[down]", "down(100,200)", "press(100,200)", "drag(100,200)",  //
                              "[hold]", "press(100,200)",                                     //
                              "[move]", "press(100,200)", "drag(150,200)",                    //
                              "[up]", "up(150,200)",                                          //
                              "[idle]",                                                       //
                              "[down]", "down(150,200)", "press(150,200)",                    //
                              "[up]", "up(150,200)"}));
  EXPECT_FALSE(manager->buttonDown);
  EXPECT_EQ(manager->mousePosition, (Vector3{150, 200, 0}));
}

TEST_F(InputManagerTest, NothingHappensAtTimeScaleZero) {
  Frame("down", {10, 20});
  engine::Time::SetTimeScale(0);
  Frame("up", {10, 20});  // missed: the touch stays down for the manager
  // This release falls in a stopped frame too, so no escape entry is expected, not even after time
  // resumes.
  Input::PushKeyPress(KeyCode::Escape);
  Step(2);
  Frame("down", {30, 20});
  EXPECT_TRUE(manager->buttonDown);
  // The button is now held at (30,20), but its down went by unseen, so no second down is raised.
  // The hold frame presses at the remembered (10,20), then sees that the pointer differs and drags
  // to (30,20).
  engine::Time::SetTimeScale(1);
  Frame("hold");
  Frame("up", {30, 20});  // the later up ends it
  EXPECT_EQ(journal, (Journal{"[down]", "down(10,20)", "press(10,20)", "drag(10,20)",  //
                              "[up]", "[down]",                                       //
                              "[hold]", "press(10,20)", "drag(30,20)",                //
                              "[up]", "up(30,20)"}));
  EXPECT_FALSE(manager->buttonDown);
}

TEST_F(InputManagerTest, TheBackKeyIsAcceptedOnlyMoreThanTheIntervalAfterTheLastOne) {
  struct Row {
    const char* what;
    std::set<int> releases;  // frames of 0.1 s in which Escape is released
    int resetAt;             // frame of ResetAndroidEscapeKeyState, or 0
    Journal expected;
  };
  // timeEscape starts at 0, so a release at 0.5 s fails the 0.6 s test and one at 0.7 s passes.
  // After an accepted release at 0.7 s, 1.2 s is too early and 1.4 s is late enough. The reset
  // comes before the step of frame 10, when the time is still 0.9 s: 1.4 s is then only 0.5 s
  // later and is refused, while 1.7 s is accepted.
  const std::vector<Row> rows = {
      {"the very first release needs more than 0.6 s of game time", {5}, 0, {}},
      {"first release after 0.7 s", {7}, 0, {"escape@7"}},
      {"0.5 s apart: once", {7, 12}, 0, {"escape@7"}},
      {"0.7 s apart: twice", {7, 14}, 0, {"escape@7", "escape@14"}},
      {"a reset starts the interval again", {14, 17}, 10, {"escape@17"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The expected frame numbers and times count from zero, so each row needs a fresh start.
    Restart();
    for (int frame = 1; frame <= 20; ++frame) {
      // The key goes down one frame before its release, so that the release is seen as a change
      // from held to up.
      if (row.releases.count(frame + 1)) Input::PushKey(KeyCode::Escape, true);
      if (row.releases.count(frame)) Input::PushKey(KeyCode::Escape, false);
      if (frame == row.resetAt) manager->ResetAndroidEscapeKeyState();
      Step(1, 0.1f);
    }
    EXPECT_EQ(journal, row.expected);
  }
}

}  // namespace
