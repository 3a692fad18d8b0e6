/*
 * Drives the painter both by direct calls and by pushed input, then reads the outcome from cell
 * texts, collected records and the pool's counts. SetUp builds a camera, a board and an
 * initialised painter for each test. Paint chooses a bubble and applies it to a cell, while
 * ScreenOf finds the pixel that input must hit for a given cell. Pushed input takes effect only
 * when Step runs a frame.
 */
#include "editor/edit_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_templates.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_type.h"
#include "puzzle/puzzle_templates.h"

namespace {

using engine::Input;
using engine::KeyCode;
using Hollyfen::HFPool;
constexpr int32_t kWolf = Code(BubbleType::Wolf);
constexpr int32_t kWolfNeighbor = Code(BubbleType::WolfNeighbor);
constexpr int32_t kIce = Code(BubbleType::Ice);

// The painter on a full-screen camera at the origin, as the editor screen lays it out.
class EditCtrlTest : public engine::testing::EngineTest {
 protected:
  // Resolution, templates and camera must be ready before Init, which measures the camera's view
  // for the cell size and takes its tiles from the pool by template name.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(640, 960);
    RegisterPuzzleTemplates();
    RegisterEditorSprites();
    RegisterDefaultBoardTemplate();
    engine::GameObject* camGo = engine::GameObject::Create("cam");
    camGo->transform().SetPosition({0, 0, -10});
    cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(10);
    ctrl = engine::GameObject::Create("EditCtrl")->AddComponent<EditCtrl>();
    ctrl->viewCamera = cam;
    ctrl->board = engine::GameObject::Create("board");
    ctrl->Init();
  }

  void Paint(Point cell, int32_t c, int32_t t) {
    ctrl->currentBubble.c = c;
    ctrl->currentBubble.t = t;
    ctrl->PaintAt(cell);
  }
  // "c/t" of the cell, "-" when it is empty.
  std::string CellText(Point cell) const {
    BubbleHandler* view = ctrl->At(cell);
    if (!view) return "-";
    return std::to_string(view->bubbleInfo->c) + "/" + std::to_string(view->bubbleInfo->t);
  }
  // The screen pixel over a cell's centre.
  engine::Vector2 ScreenOf(Point cell) const {
    // Runs the way of CellAtScreen backwards, from cell to board, world and screen, so it follows
    // the board when that is moved or scaled.
    const engine::Vector3 world = ctrl->board->transform().TransformPoint(Coordinate::PuzzleToWorld(cell));
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  size_t InUse(const char* name) const { return HFPool::GetUsingItems(name).size(); }

  engine::Camera* cam = nullptr;
  EditCtrl* ctrl = nullptr;
};

TEST_F(EditCtrlTest, FitsElevenColumnsToTheCameraAndLaysTheBackdropFromThePool) {
  // The view is 20 units high, hence 13.33 wide, and a cell measures about 1.212. Rows sit closer
  // than cells are wide: 1.212 * 0.866 = 1.05.
  EXPECT_NEAR(Coordinate::sizeX, 20.0f * 640 / 960 / 11, 1e-4f);
  EXPECT_NEAR(Coordinate::sizeY, Coordinate::sizeX * 0.866f, 1e-5f);
  EXPECT_EQ(ctrl->defaultBoards.size(), 1050u);  // 50 rows of 11, 50 of 10
  EXPECT_EQ(InUse(EditCtrl::kTileTemplate), 1050u);
  // Row 0 hangs at the top left.
  const engine::Vector2 corner = ScreenOf({0, 0});
  EXPECT_EQ(ctrl->CellAtScreen({corner.x, corner.y, 0}), (Point{0, 0}));
  // One cell is 640 / 11 = 58.2 pixels wide, so the centre of the corner cell must lie within that
  // distance of the left and top edges. Screen y grows upwards, with 960 at the top.
  EXPECT_LT(corner.x, 640 / 11.0f);
  EXPECT_GT(corner.y, 960 - 640 / 11.0f);
  // Laid again in the same frame, and again on a later one: the same tiles, none made or lost.
  ctrl->Init();
  Step();
  ctrl->Init();
  EXPECT_EQ(InUse(EditCtrl::kTileTemplate), 1050u);
  EXPECT_EQ(HFPool::Instance().PoolSize(EditCtrl::kTileTemplate), 1050u);
}

TEST_F(EditCtrlTest, PaintingFollowsTheTwoColourAndKindRules) {
  struct Row {
    const char* what;
    int32_t hadC, hadT;  // hadT < 0: the cell starts empty
    int32_t c, t;
    const char* expected;
  };
  // The expected text is colour, then kind. The mixing rows cover both painting orders, since 2 on
  // 0 and 0 on 2 must both give 20; the rows from "the same colour" on must leave the cell as it
  // was.
  const Row rows[] = {
      {"empty cell takes the bubble", 0, -1, 4, 0, "4/0"},
      {"empty cell takes a kind", 0, -1, 0, kIce, "0/2"},
      {"blue on red", 0, 0, 2, 0, "20/0"},
      {"red on blue", 2, 0, 0, 0, "20/0"},
      {"green on sky", 5, 0, 1, 0, "51/0"},
      {"the same colour", 3, 0, 3, 0, "3/0"},
      {"random on a colour", 1, 0, 99, 0, "1/0"},
      {"a colour on random", 99, 0, 1, 0, "99/0"},
      {"a colour on two colours", 20, 0, 1, 0, "20/0"},
      {"a colour on ice", 0, kIce, 1, 0, "0/2"},
      {"ice on a colour", 1, 0, 0, kIce, "1/0"},
  };
  for (const Row& row : rows) {
    // Init empties the board, so no row sees the bubble of the one before.
    ctrl->Init();
    const Point cell{4, 3};
    if (row.hadT >= 0) Paint(cell, row.hadC, row.hadT);
    Paint(cell, row.c, row.t);
    EXPECT_EQ(CellText(cell), row.expected) << row.what;
  }
}

TEST_F(EditCtrlTest, AWolfNeedsARingOfFreeCellsInsideTheBoardAndGoesWithIt) {
  // Each cell breaks one bound: first column, last column of an even row, top row, bottom row, and
  // last column of an odd row.
  const Point refused[] = {{0, 4}, {10, 4}, {5, 0}, {5, 99}, {9, 5}};
  for (Point p : refused) {
    Paint(p, 0, kWolf);
    EXPECT_EQ(CellText(p), "-") << p.x << "," << p.y;
  }
  Paint({3, 6}, 1, 0);
  Paint({4, 6}, 0, kWolf);  // (3,6) is its left neighbour
  EXPECT_EQ(CellText({4, 6}), "-");

  Paint({6, 9}, 0, kWolf);  // odd row: column 8 at most
  EXPECT_EQ(CellText({6, 9}), "0/1100");
  std::vector<Data::Bubble> ring = ctrl->GetBubbles();
  EXPECT_EQ(ring.size(), 8u);  // the red one, the wolf and its six
  int neighbours = 0;
  for (const Data::Bubble& b : ring) neighbours += b.t == kWolfNeighbor && b.c == 0;
  EXPECT_EQ(neighbours, 6);
  // Its left neighbour (7,9) is already a ring piece of the wolf at (6,9).
  Paint({8, 9}, 0, kWolf);  // a wolf whose ring would touch the first
  EXPECT_EQ(CellText({8, 9}), "-");

  ctrl->EraseAt({7, 9});  // a neighbour stays
  EXPECT_EQ(CellText({7, 9}), std::to_string(0) + "/" + std::to_string(kWolfNeighbor));
  ctrl->EraseAt({6, 9});
  // Erasing the wolf removes seven of the eight bubbles and leaves the red one.
  EXPECT_EQ(ctrl->GetBubbles().size(), 1u);
  EXPECT_EQ(CellText({3, 6}), "1/0");
}

TEST_F(EditCtrlTest, GetBubblesGoesRowByRowFromTheTopAndIsEmptyOnAnEmptyBoard) {
  EXPECT_TRUE(ctrl->GetBubbles().empty());
  // Painted out of order on purpose, so the sorted result can only come from the way the grid is
  // read.
  for (Point p : {Point{7, 2}, Point{1, 0}, Point{0, 2}, Point{9, 0}, Point{4, 1}}) Paint(p, 2, 0);
  std::vector<Point> order;
  for (const Data::Bubble& b : ctrl->GetBubbles()) order.push_back({b.x, b.y});
  EXPECT_EQ(order, (std::vector<Point>{{1, 0}, {9, 0}, {4, 1}, {0, 2}, {7, 2}}));
}

TEST_F(EditCtrlTest, ALevelsBubblesOffTheBoardAreLeftOutWithAnError) {
  engine::LogCapture logs;
  Data::Level level;
  // After the first bubble, each one breaks a single bound: column 11 of an even row, column 10 of
  // an odd row, a negative column, row 100 and row -1. That makes five errors and one placed
  // bubble.
  level.bubbles = {{2, 2, 1, 0}, {11, 0, 1, 0}, {10, 1, 1, 0}, {-1, 3, 1, 0}, {0, 100, 1, 0}, {0, -1, 1, 0}};
  ctrl->LevelLoad(&level);
  ASSERT_EQ(ctrl->GetBubbles().size(), 1u);
  EXPECT_EQ(ctrl->GetBubbles()[0], (Data::Bubble{2, 2, 1, 0}));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 5);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "bubble (11,0) lies off the board"));
  EXPECT_EQ(ctrl->At({2, 2})->gameObject()->name(), "bubble");
}

TEST_F(EditCtrlTest, TheButtonsPaintAndEraseUnderThePointerEveryFrameTheyAreHeld) {
  ctrl->currentBubble = {0, 0, 3, 0};
  Input::PushMouseButton(0, true, ScreenOf({2, 3}));
  Step();
  EXPECT_EQ(CellText({2, 3}), "3/0");
  Input::PushMouseMove(ScreenOf({5, 3}));  // held while moving: a line of bubbles
  Step();
  EXPECT_EQ(CellText({5, 3}), "3/0");
  Input::PushMouseButton(1, true, ScreenOf({5, 3}));  // both held: only painting
  // Were the secondary button heard as well, the cell would be empty; instead 1 mixes into the 3
  // already there and gives 31.
  ctrl->currentBubble.c = 1;
  Step();
  EXPECT_EQ(CellText({5, 3}), "31/0");
  Input::PushMouseButton(0, false, ScreenOf({5, 3}));
  // With the primary button up, the secondary one, still held, is heard and erases the cell.
  Step();
  EXPECT_EQ(CellText({5, 3}), "-");
  Input::PushMouseButton(1, false, ScreenOf({2, 3}));
  Input::PushMouseMove(ScreenOf({2, 3}));
  Input::PushKey(KeyCode::Delete, true);
  // The first frame erases the cell. The second finds it empty and does nothing, but gives the
  // pool the frame it needs before the view counts as free.
  Step(2);
  EXPECT_EQ(CellText({2, 3}), "-");
  EXPECT_EQ(InUse(EditCtrl::kBubbleTemplate), 0u);
}

TEST_F(EditCtrlTest, TheArrowsMoveTheBoardAndScaleItWithinAHalfAndOne) {
  engine::Transform& board = ctrl->board->transform();
  const engine::Vector3 start = board.localPosition();
  Input::PushKey(KeyCode::DownArrow, true);
  Step(3);
  Input::PushKey(KeyCode::DownArrow, false);
  EXPECT_NEAR(board.localPosition().y - start.y, 3.0f, 1e-4f);
  Input::PushKey(KeyCode::LeftArrow, true);
  // Five steps of 0.1 lead from 1 to 0.5, so after twenty frames it is the limit that has stopped
  // the scaling.
  Step(20);
  Input::PushKey(KeyCode::LeftArrow, false);
  const float low = board.localScale().x;
  EXPECT_LE(low, EditCtrl::kMinScale + 1e-5f);
  // The limit is compared before a step is taken, so a scale that rounding left just above 0.5 may
  // take one more. The tolerance of one step allows for that, here and at the upper end.
  EXPECT_GT(low, EditCtrl::kMinScale - EditCtrl::kScaleStep - 1e-5f);
  Input::PushKey(KeyCode::RightArrow, true);
  Step(20);
  Input::PushKey(KeyCode::RightArrow, false);
  EXPECT_GE(board.localScale().x, EditCtrl::kMaxScale - 1e-5f);
  EXPECT_LT(board.localScale().x, EditCtrl::kMaxScale + EditCtrl::kScaleStep + 1e-5f);
  // A text field with the keyboard keeps the keys to itself.
  ctrl->keyboardTaken = [] { return true; };
  Input::PushKey(KeyCode::UpArrow, true);
  const float y = board.localPosition().y;
  Step(2);
  // Without the block the board would have dropped by 1 in each of the two frames. Exact equality
  // is fine because no arithmetic touches the position.
  EXPECT_EQ(board.localPosition().y, y);
}

TEST_F(EditCtrlTest, LeavingGivesEveryViewAndTileBackToThePool) {
  Paint({1, 1}, 0, 0);
  Paint({5, 5}, 0, kWolf);
  // One plain bubble, one wolf and its six ring pieces.
  ASSERT_EQ(InUse(EditCtrl::kBubbleTemplate), 8u);
  ctrl->Delete();
  Step();  // given back, they are free from the next frame
  EXPECT_EQ(InUse(EditCtrl::kBubbleTemplate), 0u);
  EXPECT_EQ(InUse(EditCtrl::kTileTemplate), 0u);
  EXPECT_TRUE(ctrl->defaultBoards.empty());
  // Every tile is still alive in the pool and comes back on the next entry.
  ctrl->Init();
  // An unchanged pool size shows that Init reused the old tiles. The Step after Delete matters
  // here, because tiles given back become free only a frame later.
  EXPECT_EQ(HFPool::Instance().PoolSize(EditCtrl::kTileTemplate), 1050u);
}

}  // namespace
