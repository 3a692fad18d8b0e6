#include "scene/input_pattern_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scene/input_manager.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using widget_testing::Journal;

// Gesture actions with an identity, as the game binds them.
struct Door {
  Journal* journal;
  std::string name;
  void Open() { journal->push_back(name + ".Open"); }
};

// The fixture's view is 13.33 x 20 units: a = 6.67, b = 10, cells 4.44 apart across and 6.67 up,
// discs of radius 1.67.
class InputPatternManagerTest : public widget_testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    manager = engine::GameObject::Create("Patterns")->AddComponent<InputPatternManager>();
    Step();  // started: listening, with the main camera
  }
  static constexpr float kCellX = 40.0f / 9, kCellY = 20.0f / 3;
  // The centre of a keypad cell in world units.
  static Vector2 Cell(int index) {
    const int c = (index - 1) % 3 - 1, r = (index - 1) / 3 - 1;
    return {c * kCellX, r * kCellY};
  }
  // Down on the first point, a frame on each of the others, up on the last.
  void Draw(const std::vector<Vector2>& points) {
    Down(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) Move(points[i].x, points[i].y);
    Up(points.back().x, points.back().y);
  }

  InputPatternManager* manager = nullptr;
};

TEST_F(InputPatternManagerTest, PointsMapOntoTheDiscsOfAKeypad) {
  struct Row {
    Vector2 world;
    int index;
  };
  const std::vector<Row> rows = {
      {Cell(1), 1}, {Cell(2), 2}, {Cell(3), 3}, {Cell(4), 4}, {Cell(5), 5}, {Cell(6), 6}, {Cell(7), 7}, {Cell(8), 8},
      {Cell(9), 9},
      {{1.5f, 0}, 5},                              // inside the centre disc
      {{2.0f, 0}, -1},                             // the centre cell, but off its disc
      {{0, 3.0f}, -1},                             // likewise upward
      {{kCellX + 1.2f, -kCellY - 1.1f}, 3},        // near the rim of a corner disc
      {{6.5f, 9.5f}, -1},                          // the top right corner of the view
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.world.x) + "," + std::to_string(row.world.y));
    EXPECT_EQ(manager->PatternIndex(camera->WorldToScreenPoint({row.world.x, row.world.y, 0})), row.index);
  }
  // Relative to the camera, wherever it stands.
  camera->transform().SetPosition({100, 50, -10});
  EXPECT_EQ(manager->PatternIndex(camera->WorldToScreenPoint({100 + kCellX, 50 + kCellY, 0})), 9);
  manager->viewCamera = nullptr;
  EXPECT_EQ(manager->PatternIndex({320, 480, 0}), -1);
}

TEST_F(InputPatternManagerTest, AGestureIsTheStringOfCellsItVisits) {
  Door door{&journal, "door"};
  InputPatternManager::RegisterPattern("123", InputPatternManager::Action::Bind<&Door::Open>(&door));
  InputPatternManager::RegisterPattern("121", InputPatternManager::Action::Bind<&Door::Open>(&door));
  const Vector2 between12 = (Cell(1) + Cell(2)) * 0.5f;
  const Vector2 nearCell2 = Cell(2) + Vector2{0.5f, 0.3f};
  struct Row {
    const char* what;
    std::vector<Vector2> points;
    std::string pattern;
    Journal invoked;
  };
  const std::vector<Row> rows = {
      {"along the bottom row, lingering on 2", {Cell(1), between12, Cell(2), nearCell2, Cell(2), Cell(3)}, "123", {"door.Open"}},
      {"a cell may come back", {Cell(1), Cell(2), Cell(1)}, "121", {"door.Open"}},
      {"unregistered", {Cell(1), Cell(5), Cell(9)}, "159", {}},
      {"ending off the discs", {Cell(1), Cell(2), Cell(3), {6.5f, 9.5f}}, "123", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    journal.clear();
    Draw(row.points);
    EXPECT_EQ(manager->pattern, row.pattern);
    EXPECT_EQ(journal, row.invoked);
  }

  // A down between the discs starts no gesture: the drags and the up do nothing.
  journal.clear();
  Draw({{2.0f, 0}, Cell(2), Cell(3)});
  EXPECT_EQ(manager->patternIndex, -1);
  EXPECT_EQ(manager->pattern, "123");  // left from the last gesture
  EXPECT_EQ(journal, Journal{});
}

TEST_F(InputPatternManagerTest, APatternKeepsItsFirstActionAndLeavesOnlyWithIt) {
  Door first{&journal, "first"}, second{&journal, "second"};
  auto a = InputPatternManager::Action::Bind<&Door::Open>(&first);
  auto b = InputPatternManager::Action::Bind<&Door::Open>(&second);
  InputPatternManager::RegisterPattern("159", a);
  InputPatternManager::RegisterPattern("159", b);
  InputPatternManager::UnRegisterPattern("159", b);
  Draw({Cell(1), Cell(5), Cell(9)});
  EXPECT_EQ(journal, Journal{"first.Open"});

  InputPatternManager::UnRegisterPattern("159", a);
  EXPECT_TRUE(manager->map.empty());

  // Empty patterns and callbacks are refused with an assertion.
  InputPatternManager::RegisterPattern("", a);
  InputPatternManager::RegisterPattern("7", {});
  EXPECT_TRUE(manager->map.empty());
  EXPECT_TRUE(log->Contains(engine::LogType::Exception, "InputPatternManager_:_pattern_is_empty"));
  EXPECT_TRUE(log->Contains(engine::LogType::Exception, "InputPatternManager_:_callback_is_null"));
}

TEST_F(InputPatternManagerTest, NoSubscriptionOutlivesTheManager) {
  EXPECT_EQ(InputManager::onMouseDown.count(), 1);
  manager->SetEnabled(false);
  EXPECT_EQ(InputManager::onMouseDown.count() + InputManager::onMouseDrag.count() + InputManager::onMouseUp.count(), 0);
  manager->SetEnabled(true);
  EXPECT_EQ(InputManager::onMouseDown.count() + InputManager::onMouseDrag.count() + InputManager::onMouseUp.count(), 3);

  engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(InputManager::onMouseDown.count() + InputManager::onMouseDrag.count() + InputManager::onMouseUp.count(), 0);
  Draw({Cell(1), Cell(5), Cell(9)});  // nothing left to call into a freed manager

  // Registering without a manager makes a temporary one, which listens once it has started.
  Door door{&journal, "door"};
  InputPatternManager::RegisterPattern("159", InputPatternManager::Action::Bind<&Door::Open>(&door));
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "No instance of InputPatternManager"));
  Step();
  Draw({Cell(1), Cell(5), Cell(9)});
  EXPECT_EQ(journal, Journal{"door.Open"});
}

}  // namespace
