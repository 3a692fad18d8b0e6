// The turn phases and the end of a level: how many frames each phase takes, a landing restarting the
// chain, the clear test before the fail test, the clear bonus, the failure and the continue, and one
// small level played from its first touch to its clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "platform/hf_pool.h"
#include "puzzle/cloud_pump.h"
#include "puzzle/end_pump.h"
#include "puzzle/fail_pump.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"
#include "puzzle/spike_pump.h"

namespace {

using engine::Vector3;
using puzzle_testing::Journal;
using puzzle_testing::PuzzleCtrlTest;

class PhaseTest : public PuzzleCtrlTest {
 protected:
  int32_t Score() const { return pc->scoreInfo->score; }

  // Releases a shot of `color` at `cell` and records the phase of every frame until the turn is over.
  std::vector<PUMP_STATE> Phases(Point cell, int32_t color) {
    auto data = std::make_shared<Data::Bubble>();
    data->c = color;
    pc->shooter->SetData(data);
    pc->parkingStateInfo.destPoint = cell;
    pc->shooterState = ShooterState::Move;
    std::vector<PUMP_STATE> out;
    for (int i = 0; i < 300; ++i) {
      Step();
      out.push_back(pc->Pump()->State());
      if (out.size() > 1 && out.back() == PUMP_STATE::IDLE && out[out.size() - 2] != PUMP_STATE::IDLE) break;
    }
    return out;
  }
  static int Count(const std::vector<PUMP_STATE>& phases, PUMP_STATE s) {
    return static_cast<int>(std::count(phases.begin(), phases.end(), s));
  }
  // Steps until the level has ended (its clear event or its failure), at most `frames` frames.
  void UntilEnd(int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      Step();
      if (std::find_if(journal.begin(), journal.end(), [](const std::string& l) {
            return l.rfind("onPuzzleClear(", 0) == 0 || l == "onPuzzleFail";
          }) != journal.end())
        break;
    }
  }
};

TEST_F(PhaseTest, ATurnWithoutCloudsSpendsTwoFramesInCloudAndOneInSpike) {
  Start(MakeLevel("R R B B G", 10));
  const std::vector<PUMP_STATE> phases = Phases({0, 1}, 0);
  EXPECT_GE(Count(phases, PUMP_STATE::MATCH), 2);
  EXPECT_EQ(Count(phases, PUMP_STATE::CLOUD), 2);
  EXPECT_EQ(Count(phases, PUMP_STATE::SPIKE), 1);
  EXPECT_GE(Count(phases, PUMP_STATE::END), 1);
  // In order: Match, Cloud, Spike, End, then Idle.
  std::vector<PUMP_STATE> order;
  for (PUMP_STATE s : phases)
    if ((order.empty() && s != PUMP_STATE::IDLE) || (!order.empty() && order.back() != s)) order.push_back(s);
  EXPECT_EQ(order, (std::vector<PUMP_STATE>{PUMP_STATE::MATCH, PUMP_STATE::CLOUD, PUMP_STATE::SPIKE, PUMP_STATE::END,
                                            PUMP_STATE::IDLE}));
}

TEST_F(PhaseTest, ALandingWhileCloudOrEndRunsMakesMatchCurrentAndTheOldDecisionIsNotTaken) {
  for (PUMP_STATE during : {PUMP_STATE::CLOUD, PUMP_STATE::END}) {
    SCOPED_TRACE(static_cast<int>(during));
    // One move: the first turn's End would fail the level.
    Start(MakeLevel("R R B B G", 1));
    auto data = std::make_shared<Data::Bubble>();
    data->c = 2;
    pc->shooter->SetData(data);
    pc->parkingStateInfo.destPoint = {4, 1};
    pc->shooterState = ShooterState::Move;
    for (int i = 0; i < 300 && pc->Pump()->State() != during; ++i) Step();
    ASSERT_EQ(pc->Pump()->State(), during);
    Take();
    pc->Park();  // a second shot lands
    EXPECT_EQ(pc->Pump(), pc->matchPump.get());
    EXPECT_FALSE(pc->matchPump->isWait);
    Step();
    EXPECT_EQ(pc->Pump(), pc->matchPump.get()) << "the new turn's match runs";
    TearDown();
    SetUp();
  }
}

TEST_F(PhaseTest, TheLastColourTakenWithTheLastMoveClearsWithoutBonus) {
  Start(MakeLevel("R R", 1));
  Take();
  Land({0, 1}, 0);
  UntilEnd();
  EXPECT_EQ(Only(Take(), {"on", "log:STATE"}),
            (Journal{"onRemainCount(0)", "onMoveLeft(0)", "log:STATE CHANGED : PLAY => FINAL", "onPuzzleClearStart",
                     "onClearAnimation", "onPuzzleClear(30)"}));
  EXPECT_EQ(pc->State(), GAMESTATE::FINAL);
}

TEST_F(PhaseTest, TheClearBonusTurnsEachMoveLeftIntoABubbleAChargedFireFirst) {
  // Four moves: one clears, three are left; the Fire waits in the next slot and comes to the front.
  Start(MakeLevel("R R", 4));
  auto fire = std::make_shared<Data::Bubble>();
  fire->t = Code(BubbleType::Fire);
  pc->nextShooter->SetData(fire);
  ASSERT_FALSE(pc->thirdShooter) << "the third bonus bubble is made from the level's colours";
  Take();
  Land({0, 1}, 0);
  UntilEnd();
  EXPECT_EQ(Score(), 30 + 2500 + 500 + 500);
  EXPECT_EQ(Only(Take(), {"onClear", "onPuzzleClear"}),
            (Journal{"onPuzzleClearStart", "onClearAnimation", "onClearRemainCount(2)", "onClearRemainCount(1)",
                     "onClearRemainCount(0)", "onPuzzleClear(3530)"}));
  EXPECT_EQ(pc->scoreInfo->star, 3);
  EXPECT_TRUE(pc->clearBubbles.empty()) << "each bonus bubble went back";
  EXPECT_FALSE(pc->AddMove(10)) << "no moves bought after the clear";
  EXPECT_FALSE(pc->ContinueGame());
}

TEST_F(PhaseTest, MetalIceWoodAndCloudLeftOverDoNotStopTheClearAndFallInTheBonus) {
  Start(MakeLevel("R R 1:0 10:2 2:5 9:0", 1));
  Take();
  Land({0, 1}, 0);
  UntilEnd();
  // The four fall at the multiplier of two: metal 50, wood 50, ice 50, cloud 10.
  EXPECT_EQ(Score(), 30 + 50 + 50 + 50 + 10);
  EXPECT_EQ(Only(Take(), {"onPuzzle"}), (Journal{"onPuzzleClearStart", "onPuzzleClear(190)"}));
  EXPECT_EQ(pc->grid->GetRemainCount(), 0);
}

TEST_F(PhaseTest, AFailureContinuesWithBoughtMovesFromIdleAndFailsAgain) {
  // A row of spikes swallows every shot; the green keeps the level from clearing.
  Start(MakeLevel("3:0 3:0 3:0 3:0 3:0 3:0 3:0 3:0 3:0 3:0 G", 1));
  Take();
  Land({0, 1}, 0);
  EXPECT_EQ(pc->State(), GAMESTATE::OVER);
  EXPECT_FALSE(pc->enabledPump) << "the phase routine ended";
  EXPECT_EQ(Only(Take(), {"onPuzzle", "log:Game"}), (Journal{"log:Game Over !!!", "onPuzzleFail"}));

  ASSERT_TRUE(pc->ContinueGame());
  ASSERT_TRUE(pc->AddMove(5));
  EXPECT_EQ(pc->Pump(), pc->idlePump.get());
  EXPECT_TRUE(pc->enabledPump);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pc->State(), GAMESTATE::PLAY) << i;
    Land({0, 1}, 0);
  }
  EXPECT_EQ(pc->State(), GAMESTATE::OVER);
  EXPECT_EQ(Only(Take(), {"onPuzzle"}), (Journal{"onPuzzleFail"}));
}

TEST_F(PhaseTest, AFailStepThatFindsMovesBoughtMeanwhileGoesBackToIdle) {
  Start(MakeLevel("R G B", 3));
  Take();
  pc->pump = pc->failPump.get();
  Step();
  EXPECT_EQ(pc->Pump(), pc->idlePump.get());
  EXPECT_EQ(pc->State(), GAMESTATE::PLAY);
  EXPECT_EQ(Only(Take(), {"onPuzzle", "log:"}), Journal{});
}

// ----- a level played end to end -----

// A small level played by touches: press above the launcher, drag to the aim, release; the shots fly
// the controller's own paths. Seeded, with the launcher's colours given by the level.
class PlayTest : public PhaseTest {
 protected:
  void SetUp() override {
    PhaseTest::SetUp();
    pc->viewCamera->SetOrthographicSize(10);
  }
  engine::Vector2 Px(Vector3 world) const { return pc->viewCamera->WorldToScreenPoint(world).xy(); }
  Vector3 Cell(Point p) const { return pc->grid->transform().position() + Coordinate::PuzzleToWorld(p); }

  // Aims at the world point `at` and shoots; steps until the turn is over.
  void TouchShot(Vector3 at) {
    const Vector3 launcher = pc->shooter->transform().position();
    engine::Input::PushMouseButton(0, true, Px(launcher + Vector3{0, 3, 0}));
    Step();
    engine::Input::PushMouseMove(Px(at));
    Step();
    engine::Input::PushMouseButton(0, false, Px(at));
    Step();
    for (int i = 0; i < 400; ++i) {
      Step();
      const bool over = pc->State() != GAMESTATE::PLAY;
      if (over || (pc->Pump() == pc->idlePump.get() && pc->shooterState == ShooterState::Stay &&
                   pc->ballChangeState == BallChangeState::None))
        break;
    }
    Step(30);
  }
};

TEST_F(PlayTest, ASmallLevelPlayedByTouchesClearsWithItsExactScoreAndStars) {
  engine::Random::InitState(2024);
  Data::Level& level = MakeLevel("R R G G B B\n R G . B\n  . G", 8, {0, 1, 2}, 0, {0, 1, 2, 1});
  level.boardCondition.starScore = {300, 1500, 5000};
  Start(level);
  Step(60);
  Take();
  // Red, green and blue come first: each aim takes the group of its colour.
  const std::vector<Point> aims = {{0, 2}, {2, 2}, {4, 2}};
  std::string trace;
  for (Point aim : aims) {
    if (pc->State() != GAMESTATE::PLAY) break;
    TouchShot(Cell(aim));
    trace += "after aim " + aim.ToString() + ": score " + std::to_string(Score()) + "\n" + BoardText::Print(*pc->grid) + "\n";
  }
  UntilEnd();
  SCOPED_TRACE(trace);
  EXPECT_EQ(pc->moveCount, 3);
  // Four reds at x1, five greens at x2, four blues at x3, then five moves left at 500 each.
  EXPECT_EQ(Score(), 40 + 100 + 120 + 5 * 500);
  EXPECT_EQ(pc->scoreInfo->star, 2);
  EXPECT_EQ(pc->scoreText->text(), "2,760");
  EXPECT_EQ(Only(Take(), {"onPuzzle", "onClearRemainCount", "onRemainCount"}),
            (Journal{"onRemainCount(7)", "onRemainCount(6)", "onRemainCount(5)", "onPuzzleClearStart",
                     "onClearRemainCount(4)", "onClearRemainCount(3)", "onClearRemainCount(2)",
                     "onClearRemainCount(1)", "onClearRemainCount(0)", "onPuzzleClear(2760)"}));
  EXPECT_EQ(pc->grid->GetRemainCount(), 0);
}

}  // namespace
