// The level controller: loading a level and its start slide, the state log, the hand-over of a landed
// shot, the moves bought after a failure, the tutorial message of the item tutorial levels, no shot
// without moves, and the registration with the screen the controller belongs to.
#include "puzzle/puzzle_ctrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/hf_pool.h"
#include "puzzle/match_pump.h"
#include "puzzle/remain_plus_minus_handler.h"
#include "puzzle/puzzle_ctrl_test_fixture.h"

namespace {

using engine::Vector3;
using puzzle_testing::Journal;
using puzzle_testing::PuzzleCtrlTest;

// A full top row: every cell of row 1 hangs from it.
constexpr const char* kRow = "R G B R G B R G B R G";

// A board with a bubble in row 0 and one in row `deepest`.
std::string Tall(int deepest) {
  // Tall(3) gives three bubbles in row 0, two rows with an empty first cell and a G in row 3: four
  // bubbles whatever the depth, a count the reload test relies on.
  std::string rows = "R G B";
  for (int y = 1; y <= deepest; ++y) rows += y == deepest ? "\nG" : "\n.";
  return rows;
}

struct SlideCase {
  int deepest;
  float cellWidth;
  float restRows;  // the board's local y at rest, in rows
  bool readyAtOnce;
};

class LoadLevelTest : public PuzzleCtrlTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(LoadLevelTest, TheBoardSlidesUpFromFifteenRowsLowAtTenUnitsASecondAndIsReadyHalfASecondEarly) {
  const SlideCase& c = GetParam();
  Coordinate::SetCellSize(c.cellWidth);
  Data::Level& level = MakeLevel(Tall(c.deepest), 30);
  engine::Transform& board = pc->grid->transform();
  engine::Transform& launcher = pc->shooterBoard->transform();
  const Vector3 launcherRest = launcher.position();

  pc->LoadLevel(&level, false, false);
  const float sy = Coordinate::sizeY;
  EXPECT_EQ(pc->remainCount, 30);
  EXPECT_EQ(pc->moveCount, 0);
  EXPECT_EQ(pc->State(), GAMESTATE::PENDING);
  EXPECT_EQ(pc->shooterState, ShooterState::None);
  EXPECT_FLOAT_EQ(board.localPosition().y, -15 * sy);
  // The launcher hangs deepest + 8 rows below the board's origin, which is 20 rows for a board 12
  // deep.
  EXPECT_NEAR(launcher.position().y, board.position().y - sy * static_cast<float>(c.deepest + 8), 1e-4f);
  // A short slide reports ready inside LoadLevel itself, before a frame has passed. Take empties
  // the journal, so in the loop below the first new entry is the ready event.
  EXPECT_EQ(Take(), c.readyAtOnce ? (Journal{"onPuzzleReady", "DOScale"}) : Journal{});

  const float rest = c.restRows * sy;
  // At 12 rows deep the way is 4.4 + 15 = 19.4 rows; a board that rests at home travels 15.
  const float duration = std::abs(rest + 15 * sy) / PuzzleCtrl::kSlideSpeed;
  // -1 means not seen yet; 0 marks a case that was ready at once, so the loop leaves it alone.
  float readyAt = c.readyAtOnce ? 0 : -1, arrivedAt = -1;
  for (int frame = 1; frame <= 200; ++frame) {
    Step();
    const float t = static_cast<float>(frame) * kDt;
    if (readyAt < 0 && !journal.empty()) readyAt = t;
    if (arrivedAt < 0 && std::abs(board.localPosition().y - rest) < 1e-5f) arrivedAt = t;
  }
  EXPECT_NEAR(arrivedAt, duration, kDt + 1e-4f) << "10 units a second";
  EXPECT_NEAR(launcher.position().y, launcherRest.y, 1e-4f) << "the launcher slides back with the board";
  if (!c.readyAtOnce) {
    EXPECT_EQ(Take(), (Journal{"onPuzzleReady", "DOScale"}));
    // Ready may come no earlier than the lead allows and less than about a frame later, since the
    // wait is only noticed on a frame.
    EXPECT_GE(readyAt, duration - PuzzleCtrl::kReadyLead - 1e-4f);
    EXPECT_LT(readyAt, duration - PuzzleCtrl::kReadyLead + kDt + 1e-4f);
  }
  EXPECT_FALSE(pc->IsStart);
}

// restRows is the depth less 7.6: 12 gives 4.4 and 8 gives 0.4, while 7 would fall below 0 and
// stays at 0. The last two cases halve the cells, which shortens the slide enough for an immediate
// ready.
INSTANTIATE_TEST_SUITE_P(Slides, LoadLevelTest,
                         ::testing::Values(SlideCase{12, 1.0f, 4.4f, false},  // rests 7.6 rows below home
                                           SlideCase{8, 1.0f, 0.4f, false},
                                           SlideCase{7, 1.0f, 0, false},      // seven rows or fewer: home
                                           SlideCase{3, 0.5f, 0, true},       // a slide of at most 1 s
                                           SlideCase{12, 0.5f, 4.4f, true}));

TEST_F(PuzzleCtrlTest, LoadingWithoutALevelIsAssertedAndSetsNothingUp) {
  pc->LoadLevel(nullptr, false, false);
  EXPECT_EQ(Take(), (Journal{"assert:[ASSERT]_PuzzleCtrl__level_!=_null"}));
  EXPECT_EQ(pc->currentLevel, nullptr);
  EXPECT_EQ(pc->grid->GetRemainCount(), 0);
}

// Start has already set PLAY, so setting it again logs nothing, and of the two calls with OVER
// only the first does.
TEST_F(PuzzleCtrlTest, TheStateIsLoggedOncePerChange) {
  Start(MakeLevel("R G B", 5));
  Take();
  pc->SetState(GAMESTATE::PLAY);
  pc->SetState(GAMESTATE::OVER);
  pc->SetState(GAMESTATE::OVER);
  EXPECT_EQ(Take(), (Journal{"log:STATE CHANGED : PLAY => OVER"}));
}

TEST_F(PuzzleCtrlTest, EachLandingSpendsAMoveAndTheLastOneFailsTheLevel) {
  Start(MakeLevel(kRow, 2));
  EXPECT_EQ(Take(), (Journal{"onPuzzleReady", "DOScale", "log:STATE CHANGED : PENDING => PLAY"}));

  ShootAt({4, 1});
  EXPECT_EQ(pc->remainCount, 1);
  EXPECT_EQ(pc->moveCount, 1);
  EXPECT_NE(pc->grid->Get(4, 1), nullptr);
  EXPECT_EQ(Take(), (Journal{"onRemainCount(1)", "onMoveLeft(1)", "DOScale"}));

  ShootAt({5, 1});
  EXPECT_EQ(pc->remainCount, 0);
  EXPECT_EQ(Take(), (Journal{"onRemainCount(0)", "onMoveLeft(0)", "DOScale", "log:STATE CHANGED : PLAY => FINAL",
                             "log:Game Over !!!", "log:STATE CHANGED : FINAL => OVER", "onPuzzleFail"}));

  // A landing with no move left keeps the count at 0 and says so.
  pc->Park();
  EXPECT_EQ(pc->remainCount, 0);
  // Two shots and the direct Park make three: moveCount still goes up when remainCount is held at
  // 0.
  EXPECT_EQ(pc->moveCount, 3);
  EXPECT_EQ(pc->Pump(), pc->matchPump.get());
  EXPECT_EQ(Take(), (Journal{"onRemainCount(0)", "onMoveLeft(0)"}));
}

TEST_F(PuzzleCtrlTest, NoShotLeavesWithoutMovesOrOutsidePlay) {
  Start(MakeLevel("R G B", 5));
  const std::string queue = Queue();
  for (GAMESTATE s : {GAMESTATE::PENDING, GAMESTATE::OVER, GAMESTATE::FINAL}) {
    SCOPED_TRACE(std::string(Name(s)));
    pc->SetState(s);
    // Move is the request for a shot; outside PLAY it is put back to Stay, and neither the shot
    // count nor moveShooter changes.
    pc->shooterState = ShooterState::Move;
    Step(3);
    EXPECT_EQ(pc->shooterState, ShooterState::Stay);
    EXPECT_EQ(pc->commonShootCount, 0);
    EXPECT_FALSE(pc->moveShooter);
  }
  pc->SetState(GAMESTATE::PLAY);
  pc->remainCount = 0;
  pc->shooterState = ShooterState::Move;
  Step(3);
  EXPECT_EQ(pc->commonShootCount, 0);
  EXPECT_FALSE(pc->moveShooter);
  EXPECT_EQ(Queue(), queue);
  EXPECT_EQ(pc->grid->GetRemainCount(), 3);
}

// ----- moves bought -----

class AddMoveTest : public PuzzleCtrlTest {
 protected:
  // A one-move level played to its failure: both queue bubbles hidden.
  void RunOut() {
    // The start colours put a red in front. It lands in row 2 under the two greens, touches no red
    // and pops nothing, so the only move is spent and the level fails with two greens hidden in
    // the queue.
    Start(MakeLevel("R R R\n G G", 1, {0, 1}, 3, {0, 1, 1, 1}));
    ShootAt({1, 2});
    ASSERT_EQ(pc->State(), GAMESTATE::OVER);
    ASSERT_EQ(Queue(), "(G) (G) - -");
    Take();
  }
};

TEST_F(AddMoveTest, MovesBoughtAfterTheMovesRanOutShowTheQueueTheyAllow) {
  struct Row {
    int add;
    const char* queue;
  };
  // One move needs one bubble, so the second stays hidden; with five both show. Brackets mark a
  // hidden view.
  for (Row r : {Row{5, "G G - -"}, Row{1, "G (G) - -"}}) {
    SCOPED_TRACE(r.add);
    RunOut();
    ASSERT_TRUE(pc->ContinueGame());
    EXPECT_TRUE(pc->AddMove(r.add));
    EXPECT_EQ(pc->remainCount, r.add);
    EXPECT_EQ(pc->shooterState, ShooterState::Stay);
    EXPECT_EQ(Queue(), r.queue);
    const std::string n = std::to_string(r.add);
    EXPECT_EQ(Only(Take(), {"on"}), (Journal{"onRemainCount(" + n + ")", "onMoveLeft(" + n + ")"}));
    EXPECT_EQ(pc->Pump(), pc->idlePump.get());
    EXPECT_TRUE(pc->enabledPump);
    // Each row needs a fresh world. Ending on SetUp leaves one standing for the TearDown that
    // gtest calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(AddMoveTest, MovesBoughtWhileTheLauncherIsHeldCountAtOnceAndReadyItWhenReleased) {
  RunOut();
  ASSERT_TRUE(pc->ContinueGame());
  pc->shooterState = ShooterState::None;  // a drop tutorial holds the launcher
  EXPECT_TRUE(pc->AddMove(5));
  EXPECT_EQ(pc->remainCount, 5);
  EXPECT_EQ(Only(Take(), {"on"}), (Journal{"onRemainCount(5)", "onMoveLeft(5)"}));
  // The count has risen at once, but the queue is still hidden after three frames; it takes the
  // launcher back in Stay, and then a single frame is enough.
  Step(3);
  EXPECT_EQ(Queue(), "(G) (G) - -");
  pc->shooterState = ShooterState::Stay;  // the tutorial is done
  Step();
  EXPECT_EQ(Queue(), "G G - -");
  ShootAt({2, 2});
  EXPECT_EQ(pc->remainCount, 4);
}

TEST_F(AddMoveTest, MovesAreRefusedOnceTheLevelHasEnded) {
  Start(MakeLevel("R G B", 3));
  pc->SetState(GAMESTATE::FINAL);
  Take();
  EXPECT_FALSE(pc->ContinueGame());
  EXPECT_FALSE(pc->AddMove(5));
  EXPECT_EQ(pc->remainCount, 3);
  EXPECT_EQ(pc->State(), GAMESTATE::FINAL);
  EXPECT_EQ(Take(), (Journal{"warning:PuzzleCtrl.ContinueGame refused: the level is FINAL",
                             "warning:PuzzleCtrl.AddMove refused: the level is FINAL"}));
  pc->SetState(GAMESTATE::PLAY);
  EXPECT_FALSE(pc->ContinueGame()) << "only a failed level continues";
  EXPECT_EQ(pc->Pump(), pc->idlePump.get());
}

TEST_F(PuzzleCtrlTest, InitAddMoveOnlyCounts) {
  Start(MakeLevel("R G B", 3));
  Take();
  const std::string queue = Queue();
  pc->shooterState = ShooterState::None;
  // Unlike AddMove it leaves the launcher and the queue alone; it adds 2 to 3 and sends the two
  // events.
  pc->InitAddMove(2);
  EXPECT_EQ(pc->remainCount, 5);
  EXPECT_EQ(pc->shooterState, ShooterState::None);
  EXPECT_EQ(Queue(), queue);
  EXPECT_EQ(Take(), (Journal{"onRemainCount(5)", "onMoveLeft(5)"}));
}

TEST_F(PuzzleCtrlTest, MovesChangedByPlusAndMinusBubblesAreShownAfterAShortWait) {
  Start(MakeLevel(kRow, 1));
  Take();
  pc->remainCount = -1;  // a Minus popped on the last move
  pc->StartRoutine(pc->CoAnimateRemainCount(-2));
  // Raised from -1 to 0 before the first wait, with no frame stepped in between.
  EXPECT_EQ(pc->remainCount, 0);
  // 0.3 s is about 18 frames. The first steps stop just short of it and must be silent; the next
  // two cross it with room for rounding.
  Step(static_cast<int>(0.3f / kDt) - 1);
  EXPECT_EQ(Take(), Journal{});
  Step(2);
  EXPECT_EQ(Take(), (Journal{"onRemainCount(0)", "onMoveLeft(0)"}));
  const auto markers = Hollyfen::HFPool::GetUsingItems<RemainPlusMinusHandler>(PuzzleCtrl::kRemainPlusMinus);
  ASSERT_EQ(markers.size(), 1u);
  // The marker shows the change passed in, -2, not the corrected count.
  EXPECT_EQ(markers[0]->text->text(), "- 2");
  EXPECT_EQ(markers[0]->gameObject()->parent(), pc->currentPosition.get());
  EXPECT_FLOAT_EQ(markers[0]->transform().localPosition().z, -50);
}

// ----- the tutorial of the item levels -----

struct TutorialSixCase {
  int levelNumber;
  bool challenge;
  std::vector<int> landings;  // the landings (from 1) that send step 6
};

class TutorialSixTest : public PuzzleCtrlTest, public ::testing::WithParamInterface<TutorialSixCase> {};

TEST_P(TutorialSixTest, TheFifthShotAndEverySixthAfterItSendStepSix) {
  const TutorialSixCase& c = GetParam();
  Start(MakeLevel(kRow, 20, {0, 1, 2}, c.levelNumber), false, c.challenge);
  Take();
  std::vector<int> sent;
  for (int shot = 1; shot <= 12; ++shot) {
    // Shots 1 to 10 aim at columns 0 to 9 of row 1; shots 11 and 12 go to columns 0 and 1 of row
    // 2.
    ShootAt({(shot - 1) % 10, 1 + (shot - 1) / 10});
    for (const std::string& line : Take())
      if (line == "ShowTutorial(6)") sent.push_back(shot);
  }
  EXPECT_EQ(sent, c.landings);
}

// Levels 18 and 11 send the step at shot 5 and again six shots later, at 11. Level 18 played as a
// challenge sends none, nor does level 4.
INSTANTIATE_TEST_SUITE_P(Levels, TutorialSixTest,
                         ::testing::Values(TutorialSixCase{18, false, {5, 11}}, TutorialSixCase{11, false, {5, 11}},
                                           TutorialSixCase{18, true, {}}, TutorialSixCase{4, false, {}}));

// Three plain shots and the item make four, so without a fresh start the step would come with the
// next shot. Shoot sets the count to 0 for the lightning item on this level, and five more shots
// are needed.
TEST_F(PuzzleCtrlTest, TheTutorialItemShotCountsTheFiveShotsAfreshAndIsFree) {
  Start(MakeLevel(kRow, 20, {0, 1, 2}, PuzzleCtrl::kLightningTutorialLevel));
  for (int shot = 0; shot < 3; ++shot) ShootAt({shot, 1});
  pc->BallLightning(false);
  Settle();
  ShootAt({3, 1});
  EXPECT_EQ(pc->commonShootCount, 0);
  EXPECT_EQ(Items("lightning"), kItems) << "free on its tutorial level";
  Take();
  std::vector<int> sent;
  for (int shot = 1; shot <= 5; ++shot) {
    ShootAt({3 + shot, 1});
    for (const std::string& line : Take())
      if (line == "ShowTutorial(6)") sent.push_back(shot);
  }
  EXPECT_EQ(sent, (std::vector<int>{5}));
}

// ----- level set-up details -----

TEST_F(PuzzleCtrlTest, ALevelStartedWithABeamHasItChargedInFrontAndFiresItFree) {
  // Two start colours, both red, make up the queue that waits behind the beam and is compared at
  // the end.
  Start(MakeLevel(kRow, 5, {0, 1, 2}, 3, {0, 0}), true);
  EXPECT_EQ(pc->CurrentItemType(), Code(BubbleType::Beam));
  EXPECT_TRUE(pc->hasBeamBubble);
  EXPECT_FALSE(pc->btnCancel->activeSelf());
  Take();
  ShootAt({4, 1});
  EXPECT_EQ(Items("beam"), kItems);
  EXPECT_FALSE(pc->hasBeamBubble);
  // The order follows the shot: the item is reported as it leaves, then CoShoot sends the fire
  // reset, and the move is counted once the beam is parked.
  EXPECT_EQ(Only(Take(), {"on"}), (Journal{"onUseItem(Beam,false)", "onFireReset(false)", "onRemainCount(4)",
                                           "onMoveLeft(4)"}));
  EXPECT_EQ(pc->grid->GetRemainCount(), 10) << "a beam never joins the board; it takes the bubble in its line";
  EXPECT_EQ(pc->grid->Get(5, 0), nullptr);
  EXPECT_EQ(Queue(), "R R - -") << "the queue it stood in front of comes back";
}

TEST_F(PuzzleCtrlTest, ColoursAreDealtFromTheLevelWhenTheBoardOffersNoneAndRedWithoutEither) {
  struct Row {
    std::vector<int32_t> levelColors;
    const char* queue;
  };
  // One usable level colour is dealt to both places. An empty list and one with only 99 and 7 both
  // end in red, without an assertion or an error.
  for (const Row& r : {Row{{4}, "P P - -"}, Row{{}, "R R - -"}, Row{{99, 7}, "R R - -"}}) {
    Start(MakeLevel("1:0 1:0 1:0", 5, r.levelColors));
    EXPECT_EQ(Queue(), r.queue);
    EXPECT_EQ(Only(Take(), {"assert:", "error:"}), Journal{});
    TearDown();
    SetUp();
  }
}

TEST_F(PuzzleCtrlTest, ReloadingMidSlideStartsOverCleanly) {
  Data::Level& level = MakeLevel(Tall(12), 30);
  const Vector3 launcherRest = pc->shooterBoard->transform().position();
  pc->LoadLevel(&level, false, false);
  Step(20);
  pc->LoadLevel(&level, false, false);
  Take();
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(Take(), (Journal{"onPuzzleReady", "DOScale"})) << "the first slide's wait was dropped";
  // Compared with the place noted before the first load: taking the position in mid-slide as home
  // would show here.
  EXPECT_NEAR(pc->shooterBoard->transform().position().y, launcherRest.y, 1e-4f);
  EXPECT_NEAR(pc->grid->transform().localPosition().y, 4.4f * Coordinate::sizeY, 1e-4f);
  EXPECT_EQ(pc->grid->GetRemainCount(), 4);
  // Four from Tall(12) and two in the queue; bubbles of the first load still in use would raise
  // the number.
  EXPECT_EQ(Hollyfen::HFPool::GetUsingItems(BubbleHandler::kTemplateName).size(), 4u + 2u) << "board and queue only";
}

// ----- registration -----

TEST(PuzzleCtrlRegistrationTest, AControllerRegistersWithItsOwnScreenWhicheverScreenIsCurrent) {
  // No fixture here, so the engine is reset by hand at both ends; the inner block ends the log
  // capture before the last reset.
  engine::Engine::Reset();
  {
    engine::LogCapture quiet;
    RegisterPuzzleTemplates();
    engine::GameObject* screens = engine::GameObject::Create("Screens");
    screens->SetTag(std::string(Scene::kSceneRootTag));
    Journal journal;
    engine::Ref<PuzzleCtrl> none;
    auto makeScreen = [&](const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name, screens);
      go->AddComponent<puzzle_testing::TutorialScreen>(&journal, &none);
      engine::GameObject::Create("cam", go)->AddComponent<engine::Camera>();
      engine::GameObject::Create("curtain", go)->AddComponent<engine::BoxCollider>();
      return go;
    };
    makeScreen("LevelScene");
    engine::GameObject* play = makeScreen("PlayScene");
    engine::GameObject* challenge = makeScreen("ChallengePlayScene");
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.1f);
    Scene::ChangeTo("LevelScene");
    for (int i = 0; i < 60 && Scene::IsChangingScene(); ++i) engine::Engine::Get().Step(1.0f / 60);
    ASSERT_EQ(Scene::CurrentScene()->name(), "LevelScene");

    // Woken while another screen is current, each controller still takes its own screen's slot.
    play->SetActive(true);
    PuzzleCtrl* playPc = PuzzlePlayArea::Build(*play, nullptr);
    challenge->SetActive(true);
    PuzzleCtrl* challengePc = PuzzlePlayArea::Build(*challenge, nullptr);
    EXPECT_EQ(Coordinate::PlayPC.get(), playPc);
    EXPECT_EQ(Coordinate::ChallengePC.get(), challengePc);
  }
  engine::Engine::Reset();
}

}  // namespace
