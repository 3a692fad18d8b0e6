// The touch commands over HTTP: the driver's finger reaches the game where every finger does, once.
#include <string>

#include "engine/input/input.h"
#include "engine/time.h"
#include "scene/input_manager.h"
#include "testbridge/command_test_fixture.h"

namespace Tapwire::testing {
namespace {

using scene_testing::Journal;
using scene_testing::Only;

class TouchCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto add = [this](const char* what) {
      return [this, what](engine::Vector3 p) {
        journal.push_back(std::string("input:") + what + " (" + std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)) + ")");
      };
    };
    InputManager::onMouseDown.AddListener(add("down"));
    InputManager::onMouseDrag.AddListener(add("drag"));
    InputManager::onMouseUp.AddListener(add("up"));
    okId = Id(IdOf("OK"));
  }
  // The command, then the frame in which its touch is applied.
  std::string Touch(const std::string& command, int x, int y) {
    const std::string answer =
        Answer(command, "{" + okId + R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}");
    Step();
    return answer;
  }
  Journal Touches() const { return Only(journal, {"input:", "OK:"}); }

  std::string okId;
};

TEST_F(TouchCommandTest, DownMoveAndUpDriveTheInputTheWayAFingerDoesEachEventOnce) {
  // The button's centre is (320, 480) from the top left, and from the bottom left too on this screen.
  // The input manager reads a touch's first frame as a drag too when it lands away from where the
  // last one ended, as it does for any finger.
  EXPECT_EQ(Touch("TouchDownElement", 320, 480), "0: ");
  EXPECT_EQ(Touches(), (Journal{"OK:down (320,480) pressed (320,480)", "input:down (320,480)", "input:drag (320,480)"}));
  journal.clear();
  EXPECT_EQ(Touch("TouchMoveElement", 330, 470), "0: ");
  EXPECT_EQ(Touches(), (Journal{"input:drag (330,490)"}));
  journal.clear();
  EXPECT_EQ(Touch("TouchUpElement", 330, 470), "0: ");
  EXPECT_EQ(Touches(), (Journal{"OK:up (330,490) pressed (320,480)", "OK:onClick",
                                "OK:click (330,490) pressed (320,480)", "input:up (330,490)"}));
  journal.clear();
  Step(5);
  EXPECT_EQ(Touches(), Journal{});
  // An up with no finger down, and a move, reach nothing.
  EXPECT_EQ(Touch("TouchUpElement", 10, 10), "0: ");
  EXPECT_EQ(Touch("TouchMoveElement", 20, 20), "0: ");
  Step(3);
  EXPECT_EQ(Touches(), Journal{});
}

TEST_F(TouchCommandTest, ALongClickHoldsForItsDurationAndIsAnsweredAfterTheLift) {
  const double start = engine::Time::unscaledTimeAsDouble();
  EXPECT_EQ(Answer("TouchLongClickElement", "{" + okId + R"(, "x": 320, "y": 480, "duration": 1.5})"), "0: ");
  const double held = engine::Time::unscaledTimeAsDouble() - start;
  EXPECT_GE(held, 1.5);
  EXPECT_LT(held, 1.5 + 3.0 / 60);
  Step();
  EXPECT_EQ(Touches(), (Journal{"OK:down (320,480) pressed (320,480)", "input:down (320,480)",
                                "input:drag (320,480)", "OK:up (320,480) pressed (320,480)", "OK:onClick",
                                "OK:click (320,480) pressed (320,480)", "input:up (320,480)"}));
  // No time at all still takes two frames: down in one, up in the next.
  journal.clear();
  EXPECT_EQ(Answer("TouchLongClickElement", "{" + okId + R"(, "x": 320, "y": 480, "duration": 0})"), "0: ");
  Step();
  EXPECT_EQ(Only(journal, {"input:"}), (Journal{"input:down (320,480)", "input:up (320,480)"}));
}

TEST_F(TouchCommandTest, AnElementThatIsNotThereTouchesNothing) {
  for (const char* command : {"TouchDownElement", "TouchMoveElement", "TouchUpElement", "TouchLongClickElement"})
    EXPECT_EQ(Answer(command, R"({"elementId": "Tapwire-0000:Image", "x": 320, "y": 480})"),
              "13: Could not find a Sticky with the id <Tapwire-0000>")
        << command;
  EXPECT_EQ(engine::Input::queuedEvents(), 0);
  Step(3);
  EXPECT_EQ(Touches(), Journal{});
}

}  // namespace
}  // namespace Tapwire::testing
