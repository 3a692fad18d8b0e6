// The challenge play screen on the real main scene: entry, the start event, clears of slots 0 to 4,
// the failure with its second chance, and the pause menu's ways out.
#include "screens/challenge_play_scene_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/challenge_helper.h"
#include "screens/play_driver_test_fixture.h"

namespace screens_testing {
namespace {

// The running challenge as the screen sees it; every change is journalled.
class FakeChallenge : public IWeekdayChallengeEvent {
 public:
  // Each level starts as LOCK in the map. Saved states go to the journal and not into map_, so the
  // map keeps its first values through a test.
  FakeChallenge(Journal* log, std::vector<Data::Level*> levels) : log_(log), levels_(std::move(levels)) {
    for (Data::Level* l : levels_) map_.push_back({l, CHALLENGELEVEL_STATE::LOCK});
  }
  const WeekdaysLevels& GetWeekdaysLevels() override { return map_; }
  // Has no range check: the screen asks only for the slot after a cleared one, 1 to 4, and the
  // fixture supplies five levels.
  Data::Level* GetLevel(int index) override { return levels_[static_cast<size_t>(index)]; }
  std::array<int, 2> GetWeekdaysReward() override { return {300, 5}; }
  int GetDifficultyIndex() override { return 2; }
  std::string GetLevelIndices() override { return "3/5/8/13/15"; }
  // Everything but CLEAR is written as UNLOCK, which is enough for the two states OnClear saves.
  void SaveWeekdaysQuestLevelInfo(int index, CHALLENGELEVEL_STATE state) override {
    log_->push_back("save " + std::to_string(index) + (state == CHALLENGELEVEL_STATE::CLEAR ? " CLEAR" : " UNLOCK"));
  }
  // Raises the same counter that GetWeekdaysQuestFailCount returns, so a failure also changes what
  // the screen logs afterwards.
  void WeekdaysQuestFail() override {
    log_->push_back("fail");
    ++fails;
  }
  int GetWeeks() override { return 7; }
  int GetWeekdaysQuestFailCount() override { return fails; }
  int fails = 0;

 private:
  // Not owned; it is the fixture's popup journal, which has to outlive this object.
  Journal* log_;
  std::vector<Data::Level*> levels_;
  WeekdaysLevels map_;
};

// The challenge screen, as far as the play screen leads to it.
class ScreenStandIn : public engine::Component, public IGameScene {
 public:
  // Takes the journal the popups write to, so a test can check popups and scene changes as one
  // ordered list.
  ScreenStandIn(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {
    RegisterHandlerMessages(this);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& p) override { journal_->push_back(name_ + "(" + AnswerPopup::Describe(p) + ")"); }
  void OnLeaveScene() override {}

 private:
  Journal* journal_;
  std::string name_;
};

class ChallengePlayTest : public PlayDriverTest {
 protected:
  // The scene change needs a target named "ChallengeScene", so a bare one is registered with a
  // switched-off camera and a collider as curtain.
  void BeforeScene() override {
    engine::Resources::RegisterTemplate("ChallengeScene", [this](engine::GameObject& root) {
      engine::GameObject::Create("cam", &root)->AddComponent<engine::Camera>()->SetEnabled(false);
      engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
      root.AddComponent<ScreenStandIn>(&popups, "ChallengeScene");
    });
    PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "ChallengeScene");
  }
  void SetUp() override {
    PlayDriverTest::SetUp();
    // In the journal LevelAt(2, 3) appears as Level_8, LevelAt(2, 5) as Level_10 and LevelAt(2, 8)
    // as Level_13.
    auto fake = std::make_unique<FakeChallenge>(
        &popups, std::vector<Data::Level*>{LevelAt(2, 3), LevelAt(2, 5), LevelAt(2, 8), LevelAt(2, 9), LevelAt(2, 11)});
    // The raw pointer is taken before Install receives ownership; it is valid until ResetForTests
    // in TearDown.
    challenge = fake.get();
    ChallengeHelper::Install(std::move(fake));
    StartLevel();  // the map's level lets its ribbon go before the challenge is entered
  }
  void TearDown() override {
    // The fake goes first, while the journal it points to still exists.
    ChallengeHelper::ResetForTests();
    PlayDriverTest::TearDown();
  }

  static ChallengePlaySceneHandler* Challenge() {
    engine::GameObject* screen = Scene::FindScene(ChallengePlaySceneHandler::kName);
    return screen ? screen->GetComponent<ChallengePlaySceneHandler>() : nullptr;
  }
  // Does not check for a missing screen, so call it only after Enter has succeeded.
  static PuzzleCtrl* CPc() { return Challenge()->puzzleCtrl.get(); }

  // Enters the challenge at `slot` and starts play once its ribbon has gone.
  void Enter(int slot) {
    // A test that enters several times may still be on the play screen; going through the
    // challenge screen first makes the next entry a fresh one.
    if (Entered(ChallengePlaySceneHandler::kName)) {
      Scene::ChangeTo("ChallengeScene", false);
      ASSERT_TRUE(StepUntil([] { return Entered("ChallengeScene"); }));
    }
    // Whatever the slot, the level entered is LevelAt(2, 3). That is why the popups of slots 1 and
    // 2 in the tests below carry Level_8.
    Scene::ChangeTo(ChallengePlaySceneHandler::kName,
                    ParamDictionary{{"addMoveCount", 0}, {"level", LevelAt(2, 3)}, {"levelIndex", slot}});
    ASSERT_TRUE(StepUntil([] { return Entered(ChallengePlaySceneHandler::kName); }));
    ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); }));
    // Drops what the entry wrote, the ribbon included, so expectations begin with the test's own
    // actions.
    popups.clear();
    Answer("ReadyRibbonPopup", {});
    ASSERT_EQ(CPc()->State(), GAMESTATE::PLAY);
  }
  // Ends the game directly instead of playing shots; the frame lets the outcome reach the screen.
  static void ClearLevel() {
    CPc()->EndGame();
    Frames(1);
  }
  // Sets the remaining moves to 0 before failing, as a level that ran out of them would have it.
  static void FailLevel() {
    CPc()->remainCount = 0;
    CPc()->ExecuteFail();
    Frames(1);
  }
  // Waits for the queued popup and answers it.
  void Reply(const std::string& name, std::any result) {
    // Popups may be queued, so this waits for the named one. The 30 frames afterwards give the
    // answer's callback time to open the next popup or change the scene.
    ASSERT_TRUE(StepUntil([&] { return Scene::IsPopupOpen(name); })) << name;
    Answer(name, std::move(result));
    Frames(30);
  }

  FakeChallenge* challenge = nullptr;
};

TEST_F(ChallengePlayTest, EntryOpensEveryBoosterAndFreesTheLauncher) {
  // Events are forgotten before the entry because Challenge_Start is sent during it. Listing
  // "stage_start" in the filter shows that the challenge does not send that event.
  ForgetEvents();
  Enter(0);
  PuzzleCtrl* pc = CPc();
  EXPECT_TRUE(pc->isUnlockFire && pc->isUnlockLightning && pc->isUnlockRainbow && pc->isUnlockBeam);
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);
  EXPECT_EQ(Challenge()->remainCount->text(), std::to_string(kMoves));
  EXPECT_FALSE(Shown(Challenge()->addMove));
  EXPECT_EQ(Challenge()->challengeLevel, LevelAt(2, 3));
  EXPECT_EQ(Events({"Challenge_Start", "stage_start"}), (Journal{"Challenge_Start[7,]"}));
}

// The rows vary one condition at a time: slot 0 without failures logs the event, slot 0 after one
// failure does not, and neither does slot 2 of an unfailed week.
TEST_F(ChallengePlayTest, ChallengeStartOnlyOnTheFirstSlotOfAnUnfailedWeek) {
  const struct {
    int slot, fails;
    bool logged;
  } rows[] = {{0, 0, true}, {0, 1, false}, {2, 0, false}};
  for (const auto& row : rows) {
    // Sets the counter directly, so no level has to be failed to reach the state.
    challenge->fails = row.fails;
    ForgetEvents();
    Enter(row.slot);
    EXPECT_EQ(Events({"Challenge_Start"}).size(), row.logged ? 1u : 0u) << row.slot << "/" << row.fails;
  }
}

TEST_F(ChallengePlayTest, ClearOfAnEarlySlotPlaysTheNextOnTheSameScreen) {
  Enter(0);
  ClearLevel();
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ChallengePopup"); }));
  // The card already carries slot 1 and its level, because OnClear moves on before opening it.
  EXPECT_EQ(Take(), (Journal{"save 0 CLEAR", "save 1 UNLOCK", "ChallengePopup(level:Level_10,levelIndex:1,type:PLAY)"}));
  Answer("ChallengePopup", CHALLENGE_RESULT::PLAY);
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); }));
  EXPECT_TRUE(Entered(ChallengePlaySceneHandler::kName));
  // The index has moved on without a scene change: the same screen is still entered and now holds
  // the second level.
  EXPECT_EQ(Challenge()->challengeLevelIndex, 1);
  EXPECT_EQ(Challenge()->currentlevel, LevelAt(2, 5));
  Answer("ReadyRibbonPopup", {});
  EXPECT_EQ(CPc()->State(), GAMESTATE::PLAY);

  // Any other answer goes back to the challenge screen.
  popups.clear();
  // The second clear is on slot 1, so the saves are for 1 and 2. CLOSE then returns to the
  // challenge screen with false, and the unlock of slot 2 has already been stored.
  ClearLevel();
  Reply("ChallengePopup", CHALLENGE_RESULT::CLOSE);
  ASSERT_TRUE(StepUntil([] { return Entered("ChallengeScene"); }));
  EXPECT_EQ(Take(), (Journal{"save 1 CLEAR", "save 2 UNLOCK", "ChallengePopup(level:Level_13,levelIndex:2,type:PLAY)",
                             "ChallengeScene(false)"}));
}

TEST_F(ChallengePlayTest, ClearOfTheFifthSlotCompletesTheChallenge) {
  // Slot 4 is the last, so there is no UNLOCK to save and the completion card opens in place of a
  // level card.
  Enter(4);
  ForgetEvents();
  ClearLevel();
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ChallengeAlertPopup"); }));
  EXPECT_EQ(Take(), (Journal{"save 4 CLEAR", "ChallengeAlertPopup(COMPLETE)"}));
  // The values are week 7, no failures, difficulty 2 and the level list, all from the fake. The
  // other three names are in the filter to show that they are not sent.
  EXPECT_EQ(Events({"Challenge_Complete", "ClearInfo", "BallChangeCount", "stage_end"}),
            (Journal{"Challenge_Complete[7,0,2,3/5/8/13/15]"}));
  Answer("ChallengeAlertPopup", CHALLENGE_ALERT_RESULT::CLOSE);
  EXPECT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
}

TEST_F(ChallengePlayTest, FailureOffersASecondChanceOnlyBeforeAnyContinue) {
  // Declining the first continue asks once more; declining again fails the challenge.
  Enter(1);
  FailLevel();
  Reply("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
  Reply("ChallengePopup", CHALLENGE_RESULT::CONTINUE);
  // This refusal comes after the second chance, when isFirstContinue_ is false, so it fails the
  // challenge without another question.
  Reply("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
  // The card open here is the RETRY one. Its answer does not matter, so PLAY still leads to the
  // challenge screen.
  Reply("ChallengePopup", CHALLENGE_RESULT::PLAY);
  ASSERT_TRUE(StepUntil([] { return Entered("ChallengeScene"); }));
  EXPECT_EQ(Take(), (Journal{"ContinuePopup(0)", "ChallengePopup(level:Level_8,levelIndex:1,type:CONTINUE)",
                             "ContinuePopup(0)", "fail", "ChallengePopup(level:Level_8,levelIndex:1,type:RETRY)",
                             "ChallengeScene(true)"}));
}

// CLOSE on the second chance counts as giving up: "fail" is journalled before the RETRY card, and
// the continue popup does not come back.
TEST_F(ChallengePlayTest, ClosingTheSecondChanceFailsAtOnce) {
  Enter(0);
  FailLevel();
  Reply("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
  Reply("ChallengePopup", CHALLENGE_RESULT::CLOSE);
  EXPECT_EQ(Take(), (Journal{"ContinuePopup(0)", "ChallengePopup(level:Level_8,levelIndex:0,type:CONTINUE)", "fail",
                             "ChallengePopup(level:Level_8,levelIndex:0,type:RETRY)"}));
}

TEST_F(ChallengePlayTest, AfterAContinueADeclineFailsWithoutAsking) {
  Enter(0);
  ForgetEvents();
  FailLevel();
  Reply("ContinuePopup", CONTINUEPOPUP_RESULT::ADDFIVEMOVE);
  // This count is what makes the next refusal final. It also shows in the journal, where the
  // popup's parameter goes from 0 to 1.
  EXPECT_EQ(CPc()->tryCount, 1);
  EXPECT_EQ(Events({"Use_Item"}), (Journal{"Use_Item[Challenge_Continue,Level_1]"}));
  FailLevel();
  Reply("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
  EXPECT_EQ(Take(), (Journal{"ContinuePopup(0)", "ContinuePopup(1)", "fail",
                             "ChallengePopup(level:Level_8,levelIndex:0,type:RETRY)"}));
}

// Each row gives the slot, the moves made and the menu choice. Slot 0 may restart or leave freely,
// a later slot without moves leaves for either choice, and a later slot with moves is asked first.
TEST_F(ChallengePlayTest, PauseMenuWaysOut) {
  const struct {
    int slot, moves;
    PAUSE_RESULT choice;
    Journal expected;
  } rows[] = {
      {0, 3, PAUSE_RESULT::RETRY, {"SettingPopup(Pause)", "ReadyRibbonPopup()"}},
      {0, 3, PAUSE_RESULT::QUIT, {"SettingPopup(Pause)", "ChallengeScene(false)"}},
      {2, 0, PAUSE_RESULT::RETRY, {"SettingPopup(Pause)", "ChallengeScene(false)"}},
      {2, 0, PAUSE_RESULT::QUIT, {"SettingPopup(Pause)", "ChallengeScene(false)"}},
      {2, 3, PAUSE_RESULT::QUIT, {"SettingPopup(Pause)", "ChallengePopup(level:Level_8,levelIndex:2,type:CONTINUE)"}},
  };
  for (const auto& row : rows) {
    Enter(row.slot);
    // Set directly, since the pause handler reads only this number to tell whether the level has
    // been played.
    CPc()->moveCount = row.moves;
    Challenge()->ShowPausePopup();
    Reply("SettingPopup", row.choice);
    // The three outcomes are waited for together because the rows end differently; the journal
    // comparison then decides which was right.
    StepUntil([] {
      return Scene::IsPopupOpen("ReadyRibbonPopup") || Scene::IsPopupOpen("ChallengePopup") || Entered("ChallengeScene");
    });
    EXPECT_EQ(Take(), row.expected) << row.slot << "/" << row.moves;
    if (Scene::IsPopupOpen("ReadyRibbonPopup")) Answer("ReadyRibbonPopup", {});
    // PLAY keeps the level running without failing the challenge, so the next row can start from a
    // screen with no popup open.
    if (Scene::IsPopupOpen("ChallengePopup")) Answer("ChallengePopup", CHALLENGE_RESULT::PLAY);
  }
}

TEST_F(ChallengePlayTest, LeavingALaterSlotAsksAndItsCloseFailsTheChallenge) {
  Enter(3);
  CPc()->moveCount = 2;
  Challenge()->ShowPausePopup();
  // On slot 3 RETRY is not a replay; with 2 moves made it brings up the same question as leaving.
  Reply("SettingPopup", PAUSE_RESULT::RETRY);
  Reply("ChallengePopup", CHALLENGE_RESULT::PLAY);
  EXPECT_TRUE(Entered(ChallengePlaySceneHandler::kName));  // play goes on
  Challenge()->ShowPausePopup();
  Reply("SettingPopup", PAUSE_RESULT::RETRY);
  Reply("ChallengePopup", CHALLENGE_RESULT::CLOSE);
  // Only the second answer, CLOSE, has counted as a failure; the PLAY before it left the counter
  // at 0.
  EXPECT_EQ(challenge->fails, 1);
  EXPECT_TRUE(Scene::IsPopupOpen("ChallengePopup"));  // the RETRY card
}

}  // namespace
}  // namespace screens_testing
