// The automatic player: it waits for a launcher the player could use, flies each shot the
// controller's way into a free cell, and tops up a last move instead of shooting it.

#include "puzzle/auto_shooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "puzzle/puzzle_ctrl_test_fixture.h"

namespace {

using puzzle_testing::PuzzleCtrlTest;

// Row 0 fills its 11 cells; row 1 has 10, with a gap at x 3 and 4.
constexpr const char* kBoard = "R G B R G B R G B R G\n R G B . . B R G B R";

class AutoShooterTest : public PuzzleCtrlTest {};

TEST_F(AutoShooterTest, ShootsOnlyWhenThePlayerCouldAndLandsInTheCellItChose) {
  Data::Level& level = MakeLevel(kBoard, 30);
  pc->LoadLevel(&level, false, false);
  EXPECT_FALSE(AutoShooter::Shoot(*pc)) << "the board is still sliding in";
  // The step limit makes a slide that never ends fail the test at the Ready check instead of
  // hanging it.
  for (int i = 0; i < 300 && pc->IsStart; ++i) Step();
  pc->GameStart();
  pc->shooterState = ShooterState::Stay;
  Settle();
  ASSERT_TRUE(AutoShooter::Ready(*pc));

  // Taken before the shot, because the landed bubble changes which cells are vacant.
  const std::vector<Point> vacant = pc->grid->GetVacantPoints();
  bool flew = true;
  std::optional<Point> cell = AutoShooter::Shoot(*pc, true, &flew);
  ASSERT_TRUE(cell);
  EXPECT_NE(std::find(vacant.begin(), vacant.end(), *cell), vacant.end()) << cell->ToString();
  EXPECT_TRUE(flew) << "the controller's own flight";
  EXPECT_FALSE(AutoShooter::Shoot(*pc)) << "one shot at a time";
  // The move is checked only once the launcher is ready again, when the shot has run its course:
  // 30 moves less one leaves 29.
  for (int i = 0; i < 300 && !AutoShooter::Ready(*pc); ++i) Step();
  EXPECT_EQ(pc->moveCount, 1);
  EXPECT_EQ(pc->remainCount, 29);
}

TEST_F(AutoShooterTest, ALastMoveIsToppedUpSoTheRunGoesOn) {
  // Two moves, so one shot brings the level to its last: the next call adds kTopUpMoves and 1
  // becomes 11 without a shot.
  Data::Level& level = MakeLevel(kBoard, 2);
  Start(level);
  ASSERT_TRUE(AutoShooter::Shoot(*pc));
  for (int i = 0; i < 300 && !AutoShooter::Ready(*pc); ++i) Step();
  ASSERT_EQ(pc->remainCount, 1);
  EXPECT_FALSE(AutoShooter::Shoot(*pc)) << "topped up instead of shot";
  EXPECT_EQ(pc->remainCount, 1 + AutoShooter::kTopUpMoves);
  for (int i = 0; i < 300 && !AutoShooter::Ready(*pc); ++i) Step();
  EXPECT_TRUE(AutoShooter::Shoot(*pc));
  // Refused because the shot just released is still under way; with topUp false, the refusal
  // cannot come from a top-up.
  EXPECT_FALSE(AutoShooter::Shoot(*pc, false));
}

TEST_F(AutoShooterTest, AsAComponentItPlaysTheCurrentPlayScreen) {
  Data::Level& level = MakeLevel(kBoard, 30);
  Start(level);
  auto* player = engine::GameObject::Create("AutoShooter")->AddComponent<AutoShooter>();
  // Here the component's own Update does the shooting. It counts a shot on release, while
  // moveCount may follow later, hence the margin of one below.
  Step(120);
  EXPECT_GE(player->shots(), 2);
  EXPECT_LE(pc->moveCount, player->shots());
  EXPECT_GE(pc->moveCount, player->shots() - 1);  // the last may still be on its way
  EXPECT_EQ(player->flights(), player->shots());
}

}  // namespace
