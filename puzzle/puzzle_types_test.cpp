// What a test driver reads of the level in play through the type registry: the board it aims at, with
// the cells' screen points, and whether the launcher waits for a shot.

#include "puzzle/puzzle_types.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/type_registry.h"
#include "puzzle/auto_shooter.h"
#include "puzzle/bubble_type.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"

namespace {

using puzzle_testing::PuzzleCtrlTest;

struct Listed {
  int x, y, sx, sy;
  std::string rest;  // ,"c":..,"t":.. of a bubble
};

std::vector<Listed> Parse(const std::string& json) {
  static const std::regex cell(R"(\{"x":(-?\d+),"y":(-?\d+)((?:,"[ct]":-?\d+)*),"sx":(-?\d+),"sy":(-?\d+)\})");
  std::vector<Listed> out;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), cell); it != std::sregex_iterator(); ++it)
    out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[4]), std::stoi((*it)[5]), (*it)[3]});
  return out;
}

class PuzzleTypesTest : public PuzzleCtrlTest {
 protected:
  std::string Read(const char* name) {
    RegisterPuzzleTypes();
    const engine::TypeRegistry::TypeInfo* type = engine::TypeRegistry::Find<PuzzleCtrl>();
    EXPECT_TRUE(type);
    const engine::TypeRegistry::Property* property = type ? type->FindProperty(name) : nullptr;
    EXPECT_TRUE(property) << name;
    return property ? property->get(pc.get()) : std::string();
  }
};

TEST_F(PuzzleTypesTest, TheDriverReadsTheBoardWithItsScreenPointsAndTheLauncher) {
  EXPECT_EQ(Read("boardBubbles"), "[]") << "no level loaded";
  Data::Level& level = MakeLevel("R G B R G B R G B R G\n R G B . . B R G B R", 30);
  Start(level);
  ASSERT_TRUE(AutoShooter::Ready(*pc));
  EXPECT_EQ(Read("readyToShoot"), "true");
  EXPECT_EQ(Read("gameState"), "1");
  EXPECT_EQ(Read("remainCount"), "30");
  EXPECT_EQ(Read("shooterColor"), std::to_string(pc->shooter->c()));

  const std::string bubblesText = Read("boardBubbles");
  const std::vector<Listed> bubbles = Parse(bubblesText);
  ASSERT_EQ(bubbles.size(), 19u) << bubblesText;
  for (const Listed& b : bubbles) {
    const BubbleHandler* on = pc->grid->Get(Point{b.x, b.y});
    ASSERT_TRUE(on) << b.x << "," << b.y;
    EXPECT_EQ(b.rest, ",\"c\":" + std::to_string(on->c()) + ",\"t\":" + std::to_string(on->t()));
  }
  const std::vector<Listed> vacant = Parse(Read("vacantCells"));
  const std::vector<Point> free = pc->grid->GetVacantPoints();
  ASSERT_EQ(vacant.size(), free.size());
  for (size_t i = 0; i < free.size(); ++i) EXPECT_EQ(Point(vacant[i].x, vacant[i].y), free[i]);

  // Screen points from the top left: a row lies to the right of its left neighbour, the next row lower
  // (the fixture's camera frames the area otherwise than the game's; the bridge run checks they lie on
  // the screen).
  EXPECT_LT(bubbles[0].sx, bubbles[1].sx);
  EXPECT_EQ(bubbles[0].sy, bubbles[1].sy);
  EXPECT_LT(bubbles[0].sy, bubbles[11].sy) << "row 1 lies below row 0";
  EXPECT_LT(bubbles[11].sy, vacant.back().sy) << "the free cells below the board lie lower still";
}

TEST_F(PuzzleTypesTest, NotReadyWhileTheBoardSlidesIn) {
  Data::Level& level = MakeLevel("R G B", 5);
  pc->LoadLevel(&level, false, false);
  EXPECT_EQ(Read("readyToShoot"), "false");
  EXPECT_EQ(Read("gameState"), "0");
}

TEST_F(PuzzleTypesTest, TheDriverSeesTheItemWaitingInTheLauncher) {
  Start(MakeLevel("R G B R G B R G B R G", 10));
  EXPECT_EQ(Read("itemType"), std::to_string(static_cast<int>(BubbleType::Normal)));
  pc->BallFire(true);
  Settle();
  EXPECT_EQ(Read("itemType"), std::to_string(static_cast<int>(BubbleType::Fire)));
  pc->ItemCancel();
  Settle();
  EXPECT_EQ(Read("itemType"), std::to_string(static_cast<int>(BubbleType::Normal)));
}

}  // namespace
