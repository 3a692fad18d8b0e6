// Scores, combos and the booster gauges: what each pop and fall is worth at each multiplier, the combo
// counters and their compliments, the score label, the fire gauge counting falls and the beam gauge
// counting popping shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hf_pool.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/cloud_pump.h"
#include "puzzle/combo_progress.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"

namespace {

using puzzle_testing::Journal;
using puzzle_testing::PuzzleCtrlTest;

// Red pair on top with a green cluster of four hanging from it: a red shot at (1, 1) pops three and
// drops four.
constexpr const char* kHanging = "R R B\n G\nG G\n G";

struct Shot {
  Point cell;
  int32_t color;
};

struct ScoreCase {
  const char* name;
  const char* board;
  std::vector<Shot> shots;
  int32_t score;
  int32_t comboScore, popCombo, dropCombo;
};

std::ostream& operator<<(std::ostream& os, const ScoreCase& c) { return os << c.name; }

class ScoreTest : public PuzzleCtrlTest {
 protected:
  int32_t Score() const { return pc->scoreInfo->score; }
  size_t Compliments() const {
    return Hollyfen::HFPool::GetUsingItems(BubbleComboScoreHandler::kTemplateName).size();
  }
};

class ScoreRowTest : public ScoreTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreRowTest, PopsAndFallsScoreByKindAndMultiplier) {
  const ScoreCase& c = GetParam();
  Start(MakeLevel(c.board, 10));
  for (const Shot& s : c.shots) Land(s.cell, s.color);
  EXPECT_EQ(Score(), c.score);
  EXPECT_EQ(pc->scoreInfo->comboScore, c.comboScore);
  EXPECT_EQ(pc->scoreInfo->popCombo, c.popCombo);
  EXPECT_EQ(pc->scoreInfo->dropCombo, c.dropCombo);
  EXPECT_EQ(pc->scoreText->text(), PuzzleCtrl::ScoreLabel(c.score));
  EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRowTest,
    ::testing::Values(
        // The first popping shot: pops at x1, and falls at x1 because the pop raised the multiplier to 2.
        ScoreCase{"FirstPopAndFalls", kHanging, {{{1, 1}, 0}}, 3 * 10 + 4 * 20, 2, 0, 2},
        // A two-colour Normal falls for 50 whatever its table says; metal, spike and wolf only by falling.
        ScoreCase{"TwoColourFall", "R R B\n 21", {{{1, 1}, 0}}, 30 + 50, 2, 0, 2},
        ScoreCase{"MetalFall", "R R B\n 1:0", {{{1, 1}, 0}}, 30 + 50, 2, 0, 2},
        ScoreCase{"SpikeFall", "R R B\n 3:0", {{{1, 1}, 0}}, 30 + 50, 2, 0, 2},
        ScoreCase{"WolfFall", "R R B\n 1100:0", {{{1, 1}, 0}}, 30 + 500, 2, 0, 2},
        // A baby in the group pops for 510.
        ScoreCase{"BabyPop", "R 1000:0 B", {{{0, 1}, 0}}, 10 + 10 + 510, 2, 0, 1},
        // The second popping turn in a row pops at x2; a turn without pop resets the multiplier to 1.
        ScoreCase{"SecondTurnDoubles", "R R B B G", {{{0, 1}, 0}, {{2, 1}, 2}}, 30 + 60, 3, 1, 1},
        ScoreCase{"NoPopResets", "R R B B G", {{{0, 1}, 0}, {{4, 1}, 0}}, 30, 1, -1, 1}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST_F(ScoreTest, ATurnWithoutPopLetsItsFallsUseTheOldMultiplierThenResetsIt) {
  Start(MakeLevel("R R B\n G G", 10));
  ScoreInfo& s = *pc->scoreInfo;
  s.comboScore = 3;
  s.dropCombo = 2;
  pc->InitComboScore();
  pc->SetPopCombo();
  pc->Drop({pc->grid->Get(0, 1), pc->grid->Get(1, 1)});
  pc->SetDropCombo();
  EXPECT_EQ(s.popCombo, -1);
  EXPECT_EQ(s.comboScore, 1);
  EXPECT_EQ(s.dropCombo, 1);
  Step(90);
  EXPECT_EQ(Score(), 2 * 20 * (3 - 1));
  EXPECT_EQ(Compliments(), 0u) << "no compliment without a pop";
}

TEST_F(ScoreTest, ThePopComplimentNeedsTwoPoppingTurnsTheDropComplimentFallsInTwoAndComesASecondLater) {
  // Two red pairs, each holding a green up: each red shot pops three and drops one.
  Start(MakeLevel("R R B R R B\n G . . G", 10));
  Land({1, 1}, 0);
  EXPECT_EQ(Compliments(), 0u);
  EXPECT_EQ(pc->scoreInfo->dropCombo, 2);

  auto data = std::make_shared<Data::Bubble>();
  pc->shooter->SetData(data);
  pc->parkingStateInfo.destPoint = {4, 1};
  pc->shooterState = ShooterState::Move;
  for (int i = 0; i < 300 && pc->Pump() != pc->cloudPump.get(); ++i) Step();
  ASSERT_EQ(pc->Pump(), pc->cloudPump.get());
  EXPECT_EQ(pc->scoreInfo->popCombo, 1);
  EXPECT_EQ(pc->scoreInfo->dropCombo, 3);
  EXPECT_EQ(Compliments(), 1u) << "the pop compliment, at once";
  Step(45);
  EXPECT_EQ(Compliments(), 0u);
  Step(20);
  ASSERT_EQ(Compliments(), 1u) << "the drop compliment, a second after the drop";
  const std::string word =
      Hollyfen::HFPool::GetUsingItems<BubbleComboScoreHandler>(BubbleComboScoreHandler::kTemplateName).front()->text->text();
  EXPECT_NE(std::string("GOOD! GREAT! COOL! NICE! AWESOME! AMAZING!").find(word), std::string::npos) << word;
  Step(60);
  EXPECT_EQ(Score(), (30 + 20) + (60 + 40));
}

TEST_F(ScoreTest, TheComboPositionIsCentredOverThePointsAndBelowTheLowest) {
  const engine::Vector3 at = PuzzleCtrl::GetComboPosition({{-2, 3, 5}, {4, 1, 5}, {0, 2, 5}});
  EXPECT_EQ(at, (engine::Vector3{1, 1 - 1.5f, 0}));
}

TEST(ScoreLabelTest, ZeroIsZeroAndThousandsAreGrouped) {
  EXPECT_EQ(PuzzleCtrl::ScoreLabel(0), "0");
  EXPECT_EQ(PuzzleCtrl::ScoreLabel(7), "7");
  EXPECT_EQ(PuzzleCtrl::ScoreLabel(1234), "1,234");
  EXPECT_EQ(PuzzleCtrl::ScoreLabel(1234567), "1,234,567");
}

// ----- the gauges -----

struct FireCase {
  const char* name;
  bool unlocked;
  BubbleType shot;
  int32_t dropCount;
  bool charged;
};

std::ostream& operator<<(std::ostream& os, const FireCase& c) { return os << c.name; }

class FireGaugeTest : public ScoreTest {};
class FireGaugeRowTest : public FireGaugeTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireGaugeRowTest, FallsAfterOrdinaryShotsFillTheGaugeUpToOnePastItsSize) {
  const FireCase& c = GetParam();
  Start(MakeLevel(kHanging, 10));
  pc->isUnlockFire = c.unlocked;
  pc->boosterDropCount = 2;
  Take();
  if (c.shot == BubbleType::Normal) {
    Land({1, 1}, 0);
  } else {
    // An item shot that takes the reds as well.
    pc->BallLightning(true);
    Settle();
    ShootAt({1, 1});
    SettleViews();
  }
  EXPECT_EQ(pc->scoreInfo->dropCount, c.dropCount);
  EXPECT_EQ(pc->hasFireBubble, c.charged);
  const Journal events = Only(Take(), {"onBoosterFire", "DOScale"});
  const bool fired = std::find(events.begin(), events.end(), "onBoosterFire") != events.end();
  EXPECT_EQ(fired, c.charged);
  EXPECT_EQ(pc->fireComboProgress->isFullGauge, c.charged);
  EXPECT_EQ(pc->OffBoardViewCount(), 0u) << "the copies flown to the gauge went back";
}

INSTANTIATE_TEST_SUITE_P(Rows, FireGaugeRowTest,
                         ::testing::Values(FireCase{"Ordinary", true, BubbleType::Normal, 3, true},
                                           FireCase{"Locked", false, BubbleType::Normal, 0, false},
                                           FireCase{"ItemShot", true, BubbleType::Lightning, 0, false}),
                         [](const ::testing::TestParamInfo<FireCase>& info) { return std::string(info.param.name); });

TEST_F(FireGaugeTest, NoCountOutsidePlayOrWithAChargePending) {
  for (int pending = 0; pending < 2; ++pending) {
    Start(MakeLevel(kHanging, 10));
    pc->isUnlockFire = true;
    pc->hasFireBubble = pending == 1;
    pc->scoreInfo->dropCount = 1;
    if (!pending) pc->SetState(GAMESTATE::FINAL);
    pc->moveShooter = pc->shooter;  // an ordinary shot
    pc->Drop(pc->grid->GetAllDropBubbles());
    Step(90);
    EXPECT_EQ(pc->scoreInfo->dropCount, 1) << pending;
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreTest, PoppingOrdinaryShotsInARowChargeTheBeamWhichThenStaysFull) {
  // Pairs along the top, each popped by a shot of its colour below it; the purple one stays.
  Start(MakeLevel("R R B B G G O O R R P", 20));
  pc->isUnlockBeam = true;
  pc->boosterComboCount = 3;  // the gauge's size; the game's is 7
  Take();
  const std::vector<Shot> shots = {{{0, 1}, 0}, {{2, 1}, 2}, {{4, 1}, 1}, {{6, 1}, 3}};
  const std::vector<int32_t> combos = {0, 1, 2, 2};
  const std::vector<Journal> events = {{"ShowTutorial(3)"}, {}, {"onBoosterBeam"}, {}};
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    Land(shots[i].cell, shots[i].color);
    EXPECT_EQ(pc->scoreInfo->boosterPopCombo, combos[i]);
    EXPECT_EQ(Only(Take(), {"ShowTutorial(3)", "onBoosterBeam"}), events[i]);
  }
  EXPECT_TRUE(pc->hasBeamBubble);
  EXPECT_TRUE(pc->beamComboProgress->isFullGauge);
  Land({9, 1}, 1);  // a green beside the purple: no pop
  EXPECT_EQ(pc->scoreInfo->boosterPopCombo, 2) << "a pending charge keeps the gauge full";
  EXPECT_TRUE(pc->beamComboProgress->isFullGauge);

  pc->hasBeamBubble = false;  // the charge was used
  Land({9, 2}, 2);            // a blue under the green: no pop
  EXPECT_EQ(pc->scoreInfo->boosterPopCombo, -1) << "a shot without pop empties the gauge";
  EXPECT_FALSE(pc->beamComboProgress->isFullGauge);
}

}  // namespace
