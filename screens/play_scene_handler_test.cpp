// The level-play screen in the booted game: start of play, the HUD's moves, the clear with its records
// and routes, the failure with its continues, the pause, the analytics stage, the special-offer and
// weekend-quest gates, and the neighbours of levels and packages.
#include "screens/play_scene_handler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/toolkit_camera.h"
#include "platform/hf_pool.h"
#include "platform/vantlog_helper.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/coordinate.h"
#include "puzzle/quest_helper.h"
#include "scene/notification_hooks.h"
#include "scene/scene_params.h"
#include "screens/leaderboard_entry.h"
#include "screens/level_info.h"
#include "screens/timed_offer_schedule.h"
#include "screens/package_info.h"
#include "screens/play_driver_test_fixture.h"
#include "screens/player_record.h"

namespace screens_testing {
namespace {

using Data::Level;

// Reads the raw text under the holder's own preference key, so a comparison covers what was saved
// and not just the record in memory. It serves levels and packages alike, as both carry a key that
// can be dereferenced.
template <class Holder>
std::string Stored(const Holder& holder) {
  return engine::PlayerPrefs::GetString(*holder.key);
}

// The leaderboard as the play screen sees it: what it was told, and whether the player is signed in.
class FakeLeaderboard : public ILeaderboardEntry {
 public:
  void Show() override {}
  // The callback is dropped without being called, so nothing that waits for the score upload runs
  // in these tests.
  void UpdateScore(std::function<void()>) override { calls.push_back("UpdateScore"); }
  bool IsSignedIn() const override { return signedIn; }
  // The number is journalled as it arrives, counted from 0: clearing level 1 gives "Record(0)".
  void RecordClearedLevel(int levelNumber) override { calls.push_back("Record(" + std::to_string(levelNumber) + ")"); }
  // One list for both calls, so a test can also check that the record comes before the score
  // update.
  Journal calls;
  bool signedIn = false;
};

// A running weekend quest with the answers a test sets; it journals what the screen asks it to do.
class FakeQuest : public IWeekendQuestEvent {
 public:
  // The journal is borrowed and has to outlive the quest; the tests pass the fixture's own.
  explicit FakeQuest(Journal* journal) : journal_(journal) {}
  // This and the next query answer from the same flag, so a test cannot make them disagree.
  bool IsShowWeekendQuest() override { return show; }
  bool GetIsShowWeekendQuest() override { return show; }
  bool IsGetWeekendQuestAllReward() override { return allReward; }
  void ResetCount() override { journal_->push_back("ResetCount"); }
  void SaveCollect() override { journal_->push_back("SaveCollect"); }
  bool IsNewWeekendQuest() override { return isNew; }
  void ShownNewWeekendQuest() override { journal_->push_back("ShownNewWeekendQuest"); }
  bool HasReward() override { return reward; }
  int GetCount() override { return count; }
  int GetQuestNumber() override { return questNumber; }

  // The defaults describe a quest that is running but has nothing collected, nothing new and no
  // reward waiting. A test changes just the answers its case depends on.
  bool show = true, allReward = false, isNew = false, reward = false;
  int count = 0, questNumber = 0;

 private:
  Journal* journal_;
};

// Adds a scripted weekend quest and leaderboard to the driver. Neither is installed by default: a
// test that needs one installs it and then steers it through its public fields.
class PlaySceneTest : public PlayDriverTest {
 protected:
  FakeQuest& InstallQuest() {
    auto quest = std::make_unique<FakeQuest>(&quest_);
    // The reference is taken before the move, because the unique_ptr is empty afterwards. It stays
    // usable as long as QuestHelper keeps this quest installed.
    FakeQuest& q = *quest;
    QuestHelper::Install(std::move(quest));
    return q;
  }
  // Answers every popup as it comes, first to last, with none; the names in the order they opened.
  Journal DrainPopups() {
    Journal all;
    // The bound ends the loop even if each answer opens another popup; a runaway chain then shows
    // up as a wrong list and not as a hang.
    for (int i = 0; i < 10 && Scene::CurrentPopup(); ++i) {
      // The journal is taken before the answer, so popups opened by that answer fall into the next
      // round and the order is kept.
      Journal opened = Take();
      all.insert(all.end(), opened.begin(), opened.end());
      Answer(Scene::CurrentPopup()->name(), {});
    }
    // Collects what the last answer still opened, or what is left when the bound of ten was
    // reached.
    Journal rest = Take();
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  }

  // Receives the calls made on the fake quest, which holds a pointer to it. Tests clear it before
  // the step they want to observe.
  Journal quest_;
  // Installed by address in the tests that need it, so it stays owned by the fixture.
  FakeLeaderboard leaderboard_;
};

// ----- start of play -----

TEST_F(PlaySceneTest, TheFirstLevelStartsAfterTheReadyRibbonWithItsMovesAndItsStage) {
  // Follows the start in order: loaded and pending, board in place, ribbon answered, play,
  // tutorial closed. The launcher has to stay held through all of it, or the player could shoot
  // under a popup.
  PlaySceneHandler* h = Handler();
  EXPECT_EQ(h->currentlevel, LevelAt(0, 0));
  EXPECT_FALSE(h->isEdit);
  EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
  EXPECT_EQ(Pc()->shooterState, ShooterState::None) << "held until play begins";
  EXPECT_EQ(h->info->text(), "Level 1");
  EXPECT_EQ(MoveLabel(), "20");
  EXPECT_FALSE(Shown(h->addMove));
  EXPECT_EQ(VantlogHelper::StageName(), "Level_1");
  EXPECT_TRUE(PlaySceneHandler::isProgressLevel);
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); })) << "once the board has slid in";
  EXPECT_EQ(Take(), Journal{"ReadyRibbonPopup()"});
  EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
  Answer("ReadyRibbonPopup", {});
  EXPECT_EQ(Pc()->State(), GAMESTATE::PLAY);
  EXPECT_TRUE(TutorialShown()) << "level 1 begins with its tutorial";
  EXPECT_EQ(Pc()->shooterState, ShooterState::None) << "held under the tutorial";
  // The launcher was at None when the tutorial opened. OnCloseTutorial puts the saved state back
  // and then turns None into Stay; without that second step the launcher would remain held.
  CloseTutorial();
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay) << "the tutorial's close releases the launcher";
  // The booster thresholds are strict: fire needs a level number above 1 and beam one above 5, so
  // on level 1 both comparisons fail.
  EXPECT_TRUE(Pc()->isUnlockFire == false && Pc()->isUnlockBeam == false) << "level 1 opens no booster";
}

TEST_F(PlaySceneTest, ALevelWhoseBoardSlidesInWithinASecondStillStarts) {
  // A short view makes the cells small, and so the start slide short: ready comes within the load.
  auto* main = engine::GameObject::Find("Main Camera")->GetComponent<engine::ToolkitCamera>();
  // Four times the pixels per metre leaves a quarter of the view in world units, and the board is
  // fitted to that view when the screen is entered again.
  main->SetPixelsPerMeter(engine::ToolkitCamera::kDefaultPixelsPerMeter * 4);
  StartLevel();
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
  ASSERT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
  // Drops the popups of the first start, so the later check sees those of the second entry alone.
  Take();
  Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
  ASSERT_TRUE(StepUntil([] { return Entered("PlayScene"); }));
  // Checks the setup itself: slide distance over speed has to be under a second, otherwise the
  // case this test is about would not occur.
  EXPECT_LT(Coordinate::sizeY * PuzzleCtrl::kStartSlideRows / PuzzleCtrl::kSlideSpeed, 1.0f);
  // There is no waiting here, unlike in the ordinary start: the ribbon has to be open by the time
  // the scene counts as entered. A ready event that came before the screen listened would be lost
  // and the level would hang.
  EXPECT_EQ(Take(), Journal{"ReadyRibbonPopup()"});
  Answer("ReadyRibbonPopup", {});
  EXPECT_EQ(Pc()->State(), GAMESTATE::PLAY);
}

TEST_F(PlaySceneTest, AnEntryWithoutItsParametersIsRefusedAndNothingListensToTheLevel) {
  StartLevel();
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
  ASSERT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
  Take();
  // An int where the screen expects a ParamDictionary, so reading the parameter fails.
  Scene::ChangeTo("PlayScene", 5);
  ASSERT_TRUE(StepUntil([] { return Entered("PlayScene"); }));
  // Four seconds at 60 frames each, to give a ribbon time to appear if the screen had subscribed
  // after all.
  Frames(240);
  EXPECT_EQ(Take(), Journal{});
  EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
  EXPECT_TRUE(logs->Contains(engine::LogType::Error, "PlaySceneHandler.OnEnterScene : the parameter is not"));
}

TEST_F(PlaySceneTest, TheBoardFitsElevenColumnsAcrossAndSixteenRowsAboveTheBanner) {
  struct Row {
    engine::Vector2 screen;
    float cell;
  };
  PlaySceneHandler* h = Handler();
  // The cell is the smaller of width / 11 and (height - 4) / (16 * 0.866). For 13.2 by 30 that is
  // 1.2 against 26 / 13.856 = 1.88, so 1.2. For 22 by 24 it is 2 against 20 / 13.856 = 1.44, so
  // 1.44. The rows run in order: the empty screen in the last one has to keep the cell of the one
  // before it.
  for (Row r : {Row{{13.2f, 30}, 1.2f},                // narrow: the width decides
                Row{{13.2f, 16}, 12 / (16 * 0.866f)},  // short: 16 rows in h - 4
                Row{{22, 24}, 20 / (16 * 0.866f)},     // wide and short
                Row{{0, 0}, 20 / (16 * 0.866f)}}) {    // no screen: as it was
    h->FitBoard(r.screen);
    EXPECT_NEAR(Coordinate::sizeX, r.cell, 1e-5f);
    // Rows of a hexagonal packing lie closer together than columns, by half the square root of 3,
    // about 0.866.
    EXPECT_NEAR(Coordinate::sizeY, Coordinate::sizeX * 0.866f, 1e-6f);
    // The side lines stand half of eleven columns from the centre: with a cell of 1.2 that is 6.6
    // to each side, which together fill the 13.2 of the narrow screen.
    EXPECT_NEAR(h->leftLine->transform().localPosition().x, -5.5f * r.cell, 1e-4f);
    EXPECT_NEAR(h->rightLine->transform().localPosition().x, 5.5f * r.cell, 1e-4f);
    EXPECT_EQ(h->leftLine->transform().localPosition().y, 0);
  }
}

// ----- the moves -----

TEST_F(PlaySceneTest, TheAddMoveButtonShowsFromTenMovesDownAndTheSignPlaysAtExactlyTen) {
  StartLevel();
  PlaySceneHandler* h = Handler();
  engine::GameObject* sign = h->moveLeftAnimator->gameObject();
  struct Row {
    int moves;
    bool button, sign;
  };
  // The order matters, as no frames pass between the rows: the sign started by the 10 is still
  // running at 9, 0 and even 13. The button follows the number alone, shown from 1 to 10 and
  // hidden at 0 and above 10.
  for (Row r : {Row{11, false, false}, Row{10, true, true}, Row{9, true, true}, Row{1, true, true},
                Row{0, false, true}, Row{3, true, true}, Row{13, false, true}}) {
    SCOPED_TRACE(r.moves);
    // Both events are raised with the same number, as the label, the button and the sign are
    // checked together below.
    Pc()->onRemainCount(r.moves);
    Pc()->onMoveLeft(r.moves);
    EXPECT_EQ(MoveLabel(), std::to_string(r.moves));
    EXPECT_EQ(Shown(h->addMove), r.button);
    EXPECT_EQ(sign->activeSelf(), r.sign) << "shown from 10 until its run ends";
  }
  // 150 frames are 2.5 s, just past the sign's run.
  Frames(150);
  EXPECT_FALSE(sign->activeSelf()) << "gone after its 2.1 s";
  // Going from 3 to 13 passes 10 without landing on it, so the sign must stay hidden; it reacts to
  // the exact number and not to crossing it.
  Pc()->onMoveLeft(3);
  Pc()->onMoveLeft(13);  // bought moves jump over 10
  EXPECT_FALSE(sign->activeSelf());
  EXPECT_FALSE(Shown(h->addMove));

  Pc()->onClearRemainCount(4);
  EXPECT_EQ(MoveLabel(), "4") << "the clear bonus counts the moves down";
  // Changes the shared level data and reloads. Eight moves are within the button's range of 1 to
  // 10, so this pins down the start as the exception to that range.
  LevelAt(0, 0)->boardCondition.moveCount = 8;
  h->RePlay(false);
  EXPECT_EQ(MoveLabel(), "8");
  EXPECT_FALSE(Shown(h->addMove)) << "a short budget starts without the button";
}

TEST_F(PlaySceneTest, TheAddMoveButtonSellsTenMovesOnlyWhileTheLauncherIsReady) {
  StartLevel();
  PlaySceneHandler* h = Handler();
  // Set by hand to stand for a launcher that is busy; the tap must then open nothing at all.
  Pc()->shooterState = ShooterState::None;
  h->OnClickAddMove();
  EXPECT_EQ(Take(), Journal{}) << "a shot under way";
  Pc()->shooterState = ShooterState::Stay;
  h->OnClickAddMove();
  EXPECT_EQ(Take(), Journal{"MoreBubblesPopup()"});
  // The popup's result is a plain bool: false leaves the moves alone, true adds ten, 20 + 10 = 30.
  Answer("MoreBubblesPopup", false);
  EXPECT_EQ(Pc()->remainCount, kMoves);
  h->OnClickAddMove();
  Answer("MoreBubblesPopup", true);
  EXPECT_EQ(Pc()->remainCount, kMoves + 10);
  EXPECT_EQ(MoveLabel(), "30");
  // The popup was opened twice but one event is expected, so a declined offer must not be logged
  // as a use.
  EXPECT_EQ(Events({"Use_Item"}), Journal{"Use_Item[MoreBubbles,Level_1]"});
}

// ----- the clear -----

TEST_F(PlaySceneTest, AClearKeepsTheBestStarsAndScoreUnlocksTheNextLevelAndOpensTheClearPopup) {
  struct Row {
    Data::LevelRecord before;
    int score, stars;
    const char* after;
    bool first;
  };
  LeaderboardEntry::Install(&leaderboard_);
  // A first clear, a worse repeat and a better repeat. Stars and score may only rise: 1 star after
  // 3 leaves 3 and 120 after 300 leaves 300, while 3 after 1 and 350 after 100 replace the old
  // values. The reward flag has to come through a repeat untouched, or a reward already taken
  // could be given again.
  for (const Row& r : {
           Row{{.locked = false}, 150, 2,
               R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":2,"bestScore":150})", true},
           Row{{.locked = false, .isClear = true, .starCount = 3, .bestScore = 300}, 120, 1,
               R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":3,"bestScore":300})", false},
           Row{{.locked = false, .isClear = true, .isGainReward = true, .starCount = 1, .bestScore = 100}, 350, 3,
               R"({"locked":false,"isClear":true,"isGainReward":true,"starCount":3,"bestScore":350})", false}}) {
    SCOPED_TRACE(r.after);
    Level& level = *LevelAt(0, 0);
    // Overwrites the live record, so each row starts from its own past whatever the row before it
    // stored.
    level.record() = r.before;
    Play(0, 0);
    // Cleared after the level is in play, so that the calls checked below belong to the clear.
    leaderboard_.calls.clear();
    Clear(r.score, r.stars);
    EXPECT_EQ(Stored(level), r.after);
    EXPECT_FALSE(LevelAt(0, 1)->record().locked);
    // The next level is unlocked and saved, but the rest of its record stays at the defaults.
    EXPECT_EQ(Stored(*LevelAt(0, 1)), R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
    EXPECT_EQ(Take(), Journal{"ClearPopup([Level_1," + std::to_string(r.score) + "/" + std::to_string(r.stars) + "," +
                              (r.first ? "true" : "false") + ",false])"});
    EXPECT_EQ(Events({"ClearInfo", "clearinfo", "BallChangeCount"}),
              (Journal{"ClearInfo[Level_1,20,0," + std::to_string(r.score) + "]",
                       "clearinfo[1,Level_1," + std::to_string(r.stars) + "]", "BallChangeCount[Level_1,0]"}));
    EXPECT_EQ(leaderboard_.calls, Journal{"Record(0)"}) << "nobody signed in: recorded, not sent";
    EXPECT_FALSE(PlaySceneHandler::isProgressLevel);
    EXPECT_FALSE(Root()->packages[0]->record().isClear) << "not the package's last level";
    // Replay closes the popup and loads the level again, which leaves the screen ready for the
    // next row.
    Answer("ClearPopup", ClearType::Replay);
  }
  leaderboard_.signedIn = true;
  // Another level with the player signed in: the record is still made first, and the score is sent
  // after it.
  Play(0, 1);
  leaderboard_.calls.clear();
  Clear(10, 0);
  EXPECT_EQ(leaderboard_.calls, (Journal{"Record(1)", "UpdateScore"}));
}

TEST_F(PlaySceneTest, TheClearPopupsChoiceLeadsOnInPlaceBackToTheLevelOrToTheMap) {
  struct Row {
    int package, level;
    ClearType choice;
    const char* screen;  // where the player is afterwards
    int nextPackage, nextLevel;  // the level on the play screen then
  };
  PlayerRecord::Get()->isOpendSpecialOffer = true;  // level 16 would open it over the clear popup
  // Next stays within the package while it can: level 0 of package 0 leads to level 1, but level 2
  // is the last there and leads to package 1, level 0. Package 1 has a single level, so it leads
  // straight to package 2. After the last level of the last package there is nothing to go to, and
  // Next ends on the map as Close does.
  for (const Row& r : {Row{0, 0, ClearType::Next, "PlayScene", 0, 1}, Row{0, 2, ClearType::Next, "PlayScene", 1, 0},
                       Row{1, 0, ClearType::Next, "PlayScene", 2, 0}, Row{0, 1, ClearType::Replay, "PlayScene", 0, 1},
                       Row{0, 1, ClearType::Close, "LevelScene", -1, -1},
                       Row{2, 11, ClearType::Next, "LevelScene", -1, -1},
                       Row{2, 11, ClearType::Close, "LevelScene", -1, -1}}) {
    SCOPED_TRACE(std::to_string(r.package) + "/" + std::to_string(r.level) + " " + std::to_string(static_cast<int>(r.choice)));
    // A row that ended on the map has left the play screen, so the next one has to enter it again.
    if (!Entered("PlayScene")) {
      Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
      ASSERT_TRUE(StepUntil([] { return Entered("PlayScene"); }));
    }
    Play(r.package, r.level);
    Clear(100, 1);
    Take();
    Answer("ClearPopup", r.choice);
    StepUntil([&] { return Entered(r.screen); });
    ASSERT_TRUE(Entered(r.screen));
    // A negative package marks a row that ends on the map, where no level is loaded to check.
    if (r.nextPackage < 0) continue;
    // The stored position and the screen's own level have to move together; if they parted, the
    // progress of one level could be written for another.
    EXPECT_EQ(Root()->currentPackage, Root()->packages[r.nextPackage].get());
    EXPECT_EQ(Root()->currentLevel, LevelAt(r.nextPackage, r.nextLevel));
    EXPECT_EQ(Handler()->currentlevel, LevelAt(r.nextPackage, r.nextLevel));
    EXPECT_FALSE(Root()->packages[r.nextPackage]->record().locked);
    EXPECT_FALSE(LevelAt(r.nextPackage, r.nextLevel)->record().locked);
    EXPECT_EQ(MoveLabel(), "20");
    EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING) << "loaded afresh";
    StartLevel();  // still listened to: its ribbon comes
  }
  EXPECT_TRUE(Root()->packages[0]->record().isClear) << "its last level was cleared";
  // Package 1 counts as cleared because its single level is also its last one.
  EXPECT_EQ(Stored(*Root()->packages[1]), R"({"isClear":true,"locked":false})");
}

TEST_F(PlaySceneTest, APlayTestWritesNoProgressAndEveryWayOutLeadsBackToTheEditor) {
  LeaderboardEntry::Install(&leaderboard_);
  StartLevel();
  Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", true}, {"addMoveCount", 0}});
  // The play screen is already entered before the change, so its name alone would be true at once;
  // isEdit tells the new entry from the old one.
  ASSERT_TRUE(StepUntil([] { return Entered("PlayScene") && Handler()->isEdit; }));
  Play(0, 1);
  // Level 2 would open just the fire booster by its number, 2 > 1. The other three are open
  // because a play-test bypasses the level thresholds.
  EXPECT_TRUE(Pc()->isUnlockFire && Pc()->isUnlockLightning && Pc()->isUnlockRainbow && Pc()->isUnlockBeam);
  // Takes the saved text of both levels that are played and of their package, so one comparison at
  // the end shows whether either clear wrote anything.
  const std::string before = Stored(*LevelAt(0, 1)) + Stored(*LevelAt(0, 2)) + Stored(*Root()->packages[0]);
  Clear(250, 3);
  EXPECT_EQ(Take(), Journal{"ClearPopup([Level_2,250/3,true,true])"});
  EXPECT_EQ(leaderboard_.calls, Journal{});
  Answer("ClearPopup", ClearType::Next);
  EXPECT_EQ(Handler()->currentlevel, LevelAt(0, 2)) << "the package's next level, still a play-test";
  StartLevel();
  Clear(250, 3);
  Answer("ClearPopup", ClearType::Next);  // the package's last level: back to the editor whatever the choice
  EXPECT_EQ(Stored(*LevelAt(0, 1)) + Stored(*LevelAt(0, 2)) + Stored(*Root()->packages[0]), before);
  EXPECT_FALSE(Root()->packages[0]->record().isClear);
  // Gives the scene change a second to be tried. The test then looks for the scene's name in the
  // log, as the scene itself cannot be entered.
  Frames(60);
  EXPECT_TRUE(logs->Contains("'EditScene'")) << "no editor in this build yet";
}

// ----- the failure -----

TEST_F(PlaySceneTest, AFailureOffersTheWeekendQuestWarningOnlyWhenItsCollectionIsAtStakeOnTheFirstTry) {
  FakeQuest& quest = InstallQuest();
  struct Row {
    bool show;
    int count;
    WEEKEND_QUEST_ALERT_RESULT answer;
    Journal popups;
  };
  using R = WEEKEND_QUEST_ALERT_RESULT;
  // The warning needs both a shown quest and a count above zero. CONTINUE goes on to the offer of
  // a continue, while CLOSE skips that offer and goes straight to the fail popup. With either
  // condition missing, the offer comes at once.
  for (const Row& r : {Row{true, 3, R::CONTINUE, {"WeekendQuestAlertPopup(QUEST_ALERT)", "ContinuePopup(0)"}},
                       Row{true, 3, R::CLOSE, {"WeekendQuestAlertPopup(QUEST_ALERT)", "FailPopup(Level_1)"}},
                       Row{true, 0, R::CLOSE, {"ContinuePopup(0)"}}, Row{false, 3, R::CLOSE, {"ContinuePopup(0)"}}}) {
    SCOPED_TRACE(r.popups.front());
    quest.show = r.show;
    quest.count = r.count;
    Play(0, 0);
    Fail();
    // Taken before the warning is answered, so the popup that follows it can be appended in order.
    Journal opened = Take();
    if (Scene::IsPopupOpen("WeekendQuestAlertPopup")) {
      Answer("WeekendQuestAlertPopup", r.answer);
      Journal next = Take();
      opened.insert(opened.end(), next.begin(), next.end());
    }
    EXPECT_EQ(opened, r.popups);
    while (Scene::CurrentPopup()) Answer(Scene::CurrentPopup()->name(), FAILPOPUP_RESULT::RETRY);
  }
  // After a continue the warning is not shown again.
  quest.count = 3;
  Play(0, 0);
  // Set by hand to stand for one continue already taken. The same number appears as the argument
  // of the continue popup.
  Pc()->tryCount = 1;
  Fail();
  EXPECT_EQ(Take(), Journal{"ContinuePopup(1)"});
}

TEST_F(PlaySceneTest, AContinueAddsFiveMovesAndABoughtOneAlsoABeamADeclinedOneLeadsToTheFailPopup) {
  using C = CONTINUEPOPUP_RESULT;
  struct Row {
    C choice;
    bool beam;
    const char* kind;
  };
  // Both choices bring the level back with five moves, ADDTHREEMOVE included. They differ in the
  // beam, in the event that is logged and in whether the wallet is saved.
  for (const Row& r : {Row{C::ADDFIVEMOVE, true, "Use_Item[Continue,Level_1]"},
                       Row{C::ADDTHREEMOVE, false, "Use_Item[Continue_RewardAds,Level_1]"}}) {
    SCOPED_TRACE(r.kind);
    Play(0, 0);
    Hollyfen::Wallet::Gain("coin", 1);  // not saved: a bought continue saves it
    // The coin gained above is in memory but not in this text, so any later save of the wallet
    // changes it.
    const std::string wallet = engine::PlayerPrefs::GetString("wallet_inventory");
    Fail();
    EXPECT_EQ(Pc()->State(), GAMESTATE::OVER);
    EXPECT_EQ(Take(), Journal{"ContinuePopup(0)"});
    Answer("ContinuePopup", r.choice);
    EXPECT_EQ(Pc()->State(), GAMESTATE::PLAY);
    EXPECT_EQ(Pc()->tryCount, 1);
    EXPECT_EQ(Pc()->remainCount, 5);
    EXPECT_EQ(MoveLabel(), "5");
    EXPECT_EQ(Pc()->hasBeamBubble, r.beam);
    EXPECT_EQ(Events({"Use_Item"}), Journal{r.kind});
    // Compares two truth values: the stored wallet must change after the bought continue and must
    // stay the same after the other one.
    EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory") != wallet, r.choice == C::ADDFIVEMOVE)
        << "a bought continue is stored with its coins";
    // The second failure shows that the count of continues survives the resumed play, and that
    // declining leads to the fail popup.
    Fail();
    EXPECT_EQ(Take(), Journal{"ContinuePopup(1)"}) << "offered again, with the continues taken";
    Answer("ContinuePopup", C::STOP);
    EXPECT_EQ(Take(), Journal{"FailPopup(Level_1)"});
    Answer("FailPopup", FAILPOPUP_RESULT::RETRY);
  }
}

TEST_F(PlaySceneTest, TheFailPopupReplaysWithOrWithoutABeamOrLeavesForTheMap) {
  using F = FAILPOPUP_RESULT;
  for (F choice : {F::RETRY, F::ADDBEAM, F::STOP}) {
    SCOPED_TRACE(static_cast<int>(choice));
    if (!Entered("PlayScene")) {
      Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
      ASSERT_TRUE(StepUntil([] { return Entered("PlayScene"); }));
    }
    Play(0, 1);
    // One swap before the failure, so that the count reported at the end is 1 and its return to 0
    // after the reload can be seen.
    Handler()->OnClickBallChange();
    Fail();
    Answer("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
    Answer("FailPopup", choice);
    // A failed stage is reported with 0 for not cleared and -1 in place of the stars, then the
    // swaps made during it.
    EXPECT_EQ(Events({"clearinfo", "BallChangeCount"}), (Journal{"clearinfo[0,Level_2,-1]", "BallChangeCount[Level_2,1]"}));
    if (choice == F::STOP) {
      EXPECT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
      // The checks below are about the level loaded again, and after STOP the player is on the
      // map.
      continue;
    }
    EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
    EXPECT_EQ(Pc()->remainCount, kMoves);
    EXPECT_EQ(Pc()->hasBeamBubble, choice == F::ADDBEAM);
    EXPECT_EQ(Handler()->ballChangeCount, 0);
    EXPECT_EQ(VantlogHelper::StageName(), "Level_2") << "a new stage";
  }
}

// ----- pause and the back key -----

TEST_F(PlaySceneTest, ThePausePopupStaysRetriesOrQuitsAndWarnsFirstWhenTheQuestCollectionIsAtStake) {
  FakeQuest& quest = InstallQuest();
  // Switched off at first, so the early part tests the pause popup without the warning.
  quest.show = false;
  StartLevel();
  PlaySceneHandler* h = Handler();
  // Both ways into the pause popup are blocked while the launcher is busy.
  Pc()->shooterState = ShooterState::None;
  h->OnClickPause();
  h->OnEscape();
  EXPECT_EQ(Take(), Journal{}) << "a shot under way";
  Pc()->shooterState = ShooterState::Stay;
  // The launcher is ready but the level is not in play, which is the state in which the button and
  // the back key behave differently.
  Pc()->SetState(GAMESTATE::PAUSE);
  h->OnClickPause();
  EXPECT_EQ(Take(), Journal{}) << "the button needs the level in play";
  h->OnEscape();
  EXPECT_EQ(Take(), Journal{"SettingPopup(Pause)"}) << "the back key does not";
  Answer("SettingPopup", PAUSE_RESULT::STAY);
  Pc()->SetState(GAMESTATE::PLAY);

  ForgetEvents();
  h->OnClickPause();
  Answer("SettingPopup", PAUSE_RESULT::RETRY);
  EXPECT_EQ(Events({"clearinfo", "BallChangeCount"}), (Journal{"clearinfo[0,Level_1,-1]", "BallChangeCount[Level_1,0]"}));
  EXPECT_EQ(Pc()->State(), GAMESTATE::PENDING);
  StartLevel();

  quest.show = true;
  quest.count = 2;
  h->OnClickPause();
  Answer("SettingPopup", PAUSE_RESULT::QUIT);
  EXPECT_EQ(Take(), (Journal{"SettingPopup(Pause)", "WeekendQuestAlertPopup(QUEST_ALERT)"}));
  Answer("WeekendQuestAlertPopup", WEEKEND_QUEST_ALERT_RESULT::CONTINUE);
  // A second for a scene change to finish, in case QUIT had started one before the warning was
  // answered.
  Frames(60);
  EXPECT_TRUE(Entered("PlayScene")) << "plays on";
  EXPECT_TRUE(PlaySceneHandler::isProgressLevel);
  h->OnClickPause();
  Answer("SettingPopup", PAUSE_RESULT::QUIT);
  // Forgets the earlier retry's events, so that the list below holds just what leaving the level
  // reports.
  ForgetEvents();
  Answer("WeekendQuestAlertPopup", WEEKEND_QUEST_ALERT_RESULT::CLOSE);
  EXPECT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
  EXPECT_EQ(Events({"clearinfo", "BallChangeCount"}), (Journal{"clearinfo[0,Level_1,-1]", "BallChangeCount[Level_1,0]"}))
      << "the stage ends once";
}

// ----- analytics -----

TEST_F(PlaySceneTest, EveryLoadOpensAStageAndEachEndClosesItOnceFollowedByTheShooterSwaps) {
  StartLevel();
  PlaySceneHandler* h = Handler();
  h->OnClickBallChange();
  h->OnClickBallChange();
  // The flag picks the event: false is logged as Use_Item and true as Combo_Item, both with the
  // current stage.
  Pc()->onUseItem("Fire", false);
  Pc()->onUseItem("Beam", true);
  Fail();
  Answer("ContinuePopup", CONTINUEPOPUP_RESULT::STOP);
  Answer("FailPopup", FAILPOPUP_RESULT::RETRY);  // a stage ends, a new one starts
  StartLevel();
  Clear(120, 1);
  // The clear has already closed the stage, so a second end must not send another clearinfo. It
  // still reports the swaps, which is why BallChangeCount stands twice at the end of the list,
  // both times 0 because the retry reset the count.
  h->EndStage(false, -1);  // nothing open any more: only the swaps are told
  EXPECT_EQ(Events({"clearinfo", "BallChangeCount", "Use_Item", "Combo_Item"}),
            (Journal{"Use_Item[Fire,Level_1]", "Combo_Item[Beam,Level_1]", "clearinfo[0,Level_1,-1]",
                     "BallChangeCount[Level_1,2]", "clearinfo[1,Level_1,1]", "BallChangeCount[Level_1,0]",
                     "BallChangeCount[Level_1,0]"}));
  Answer("ClearPopup", ClearType::Replay);
  EXPECT_EQ(VantlogHelper::StageName(), "Level_1");
  ForgetEvents();
  // The scene is changed from outside, without the screen's own buttons. The open stage still has
  // to be closed as not cleared.
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});  // a way out the screen did not take
  ASSERT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
  EXPECT_EQ(Events({"clearinfo"}), Journal{"clearinfo[0,Level_1,-1]"});
}

// ----- special offer and weekend quest at the start -----

TEST_F(PlaySceneTest, TheSpecialOfferOpensOnceForAPlayerShortOfCoinsOrFromLevelSixteen) {
  int alarms = 0;
  NotificationHooks::Hooks hooks;
  hooks.registerSpecialOfferAlarm = [&alarms] { ++alarms; };
  NotificationHooks::Install(hooks);
  struct Row {
    int offers;  // "specialoffer1" in the wallet
    bool opened, coinPoorStill;
    int package, level;
    bool shown;
  };
  // Level 2 and up: the first level's tutorial would wait behind the offer.
  for (const Row& r : {Row{0, false, true, 2, 10, false},  // level 15, never short of coins
                       Row{0, false, true, 2, 11, true},   // level 16
                       Row{1, false, false, 0, 1, false},  // bought already
                       Row{0, true, false, 0, 1, false},   // shown already
                       Row{0, false, false, 0, 1, true}}) {  // short of coins once: from any level
    SCOPED_TRACE(std::to_string(r.package) + "/" + std::to_string(r.level));
    Data::UserDataRecord& record = *PlayerRecord::Get();
    record.isOpendSpecialOffer = r.opened;
    record.isFirstCoinPoor = r.coinPoorStill;
    record.specialOfferImpressionTime = "NONE";
    // The wallet carries over from row to row, so it is brought to the wanted count by gaining or
    // using the difference: the third row gains 1 and the fourth uses it up again.
    const int held = Hollyfen::Wallet::GetItemCount("specialoffer1");
    if (r.offers > held) Hollyfen::Wallet::Gain("specialoffer1", r.offers - held);
    if (r.offers < held) Hollyfen::Wallet::Use("specialoffer1", held - r.offers);
    alarms = 0;
    Play(r.package, r.level);
    EXPECT_EQ(Scene::IsPopupOpen("SpecialOfferPopup"), r.shown);
    EXPECT_EQ(alarms, r.shown ? 1 : 0);
    // When nothing is shown, the stored time has to stay untouched, or the offer's countdown would
    // start unseen.
    if (!r.shown) {
      EXPECT_EQ(record.specialOfferImpressionTime, "NONE");
      continue;
    }
    EXPECT_TRUE(record.isOpendSpecialOffer);
    const std::string stored = record.specialOfferImpressionTime;
    EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d)"))) << stored;
    // The stored time is the end of the offer, three days ahead, and not the moment it was shown.
    // A second of tolerance covers the text's whole seconds and the time the test takes.
    EXPECT_LE(std::abs((TimedOfferSchedule::Parse(stored) - engine::WallClock::Now().AddDays(3)).TotalSeconds()), 1.0);
    EXPECT_NE(engine::PlayerPrefs::GetString("userdata").find(stored), std::string::npos) << "saved";
    // Closed here so that the popup does not stand in the way of the next row's start.
    Answer("SpecialOfferPopup", {});
  }
}

TEST_F(PlaySceneTest, TheWeekendQuestPopupsComeAtTheStartByTheQuestsState) {
  FakeQuest& quest = InstallQuest();
  struct Row {
    bool show;
    int questNumber;
    bool isNew, reward, allReward;
    Journal popups;
  };
  const std::string complete = "WeekendQuestAlertPopup(QUEST_COMPLETE)", unit = "WeekendQuestPopup(UNIT)";
  // With a number above 2 neither a new quest nor a reward brings the UNIT popup. A new quest
  // opens it alone, even with a reward waiting. Otherwise a reward opens QUEST_COMPLETE, followed
  // by UNIT unless all rewards have been taken.
  for (const Row& r : {Row{false, 0, true, true, false, {}}, Row{true, 3, false, true, false, {complete}},
                       Row{true, 3, true, false, false, {}}, Row{true, 1, true, true, false, {unit}},
                       Row{true, 1, false, true, false, {complete, unit}}, Row{true, 1, false, true, true, {complete}},
                       Row{true, 0, false, false, false, {}}}) {
    SCOPED_TRACE(::testing::PrintToString(r.popups));
    quest.show = r.show;
    quest.questNumber = r.questNumber;
    quest.isNew = r.isNew;
    quest.reward = r.reward;
    quest.allReward = r.allReward;
    Play(0, 1);  // a level without a tutorial at its start, which would wait behind these popups
    DrainPopups();  // those of the level's own start
    // Cleared along with the popups, because the ordinary start has already called the quest once.
    quest_.clear();
    Handler()->GameStart();  // the start again, on a level already known to be in play
    EXPECT_EQ(DrainPopups(), r.popups);
    // The count is reset at each start, and first of all, even when the quest is not shown.
    EXPECT_EQ(quest_.front(), "ResetCount");
    // Compares two truth values: the quest is marked as shown exactly when it is running, new and
    // numbered 2 or less. With number 3 the mark must stay away, as its popup was not opened.
    EXPECT_EQ(quest_.size() == 2 && quest_.back() == "ShownNewWeekendQuest", r.show && r.isNew && r.questNumber <= 2);
  }
}

// ----- the controller's other events -----

TEST_F(PlaySceneTest, TheBoosterAndClearAnimationsShowForTheirLengthAndQuestPointsRiseFromThePool) {
  StartLevel();
  PlaySceneHandler* h = Handler();
  engine::GameObject* flash = h->bubbleDropAnimator->gameObject();
  Pc()->onBoosterFire();
  EXPECT_TRUE(flash->activeSelf());
  const float length = h->bubbleDropAnimator->GetCurrentAnimatorStateInfo().length;
  ASSERT_GT(length, 0.5f);
  // Runs for the length squared, plus two frames. For a length under a second that falls short of
  // the real end: 0.8 s gives 38 + 2 = 40 frames, or 0.67 s, so the flash must still be there.
  Frames(static_cast<int>(length * length * 60) + 2);
  EXPECT_TRUE(flash->activeSelf()) << "the whole state plays, not its length squared";
  // A further full length takes the total past the end of the state, whatever fraction the first
  // wait covered.
  Frames(static_cast<int>(length * 60));
  EXPECT_FALSE(flash->activeSelf());
  Pc()->onBoosterBeam();
  EXPECT_TRUE(h->beamShotAnimator->gameObject()->activeSelf());

  Pc()->onClearAnimation();
  EXPECT_TRUE(h->clearAnimator->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(h->firework));
  // Half a second, just past the delay of the firework.
  Frames(30);
  EXPECT_TRUE(Shown(h->firework)) << "0.4 s after the ribbon";

  Pc()->onQuestPoint(1, {1.5f, 2.0f, 0}, 0.2f, engine::Color::white());
  // The point is due after 0.2 + 0.5 = 0.7 s, which is 42 frames. 36 frames stop short of it, and
  // the 8 more below bring the total to 44.
  Frames(36);
  EXPECT_TRUE(Hollyfen::HFPool::GetUsingItems("BubbleScore").empty()) << "only after delay + 0.5 s";
  Frames(8);
  const auto points = Hollyfen::HFPool::GetUsingItems("BubbleScore");
  ASSERT_EQ(points.size(), 1u);
  // The point hangs under the grid, but the position checked next is the world one, so x and y
  // must come out as they were given to the event.
  EXPECT_EQ(points[0]->parent(), Pc()->grid->gameObject());
  const engine::Vector3 at = points[0]->transform().position();
  EXPECT_NEAR(at.x, 1.5f, 1e-4f);
  EXPECT_NEAR(at.y, 2.0f, 1e-4f);
  EXPECT_NEAR(at.z, -55, 1e-4f);
}

TEST_F(PlaySceneTest, LeavingTheScreenStopsListeningToTheLevel) {
  StartLevel();
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
  ASSERT_TRUE(StepUntil([] { return Entered("LevelScene"); }));
  // Raised directly on the controller after the screen was left. A handler still attached would
  // change the label to 7 and open a popup for the failure.
  Pc()->onRemainCount(7);
  Pc()->onPuzzleFail();
  EXPECT_EQ(MoveLabel(), "20");
  EXPECT_EQ(Take(), Journal{});
}

// ----- neighbours of levels and packages -----

TEST_F(PlaySceneTest, NeighboursOfLevelsAndPackagesEndAtTheEdgesOfThePackageAndOfTheData) {
  // The data has three packages, of three, one and twelve levels, which gives a first, a middle
  // and a last one to ask about.
  Data::Package* p1 = Root()->packages[0].get();
  Data::Package* p2 = Root()->packages[1].get();
  Data::Package* p3 = Root()->packages[2].get();
  EXPECT_EQ(LevelInfo::NextLevel(p1, LevelAt(0, 0)), LevelAt(0, 1));
  // The search stops at the package's edge, so a caller that wants to go on has to ask for the
  // next package itself.
  EXPECT_EQ(LevelInfo::NextLevel(p1, LevelAt(0, 2)), nullptr) << "the package's last level";
  EXPECT_EQ(LevelInfo::NextLevel(p2, LevelAt(1, 0)), nullptr) << "a package of one level";
  // A null package is answered with null even though the level exists, so callers may pass on a
  // neighbour that was not found.
  EXPECT_EQ(LevelInfo::NextLevel(nullptr, LevelAt(0, 0)), nullptr);
  EXPECT_EQ(PackageInfo::NextPackage(p1), p2);
  EXPECT_EQ(PackageInfo::NextPackage(p3), nullptr) << "the last package";
  EXPECT_EQ(PackageInfo::PrevPackage(p2), p1);
  EXPECT_EQ(PackageInfo::PrevPackage(p1), nullptr) << "the first package";
  EXPECT_EQ(PackageInfo::NextPackage(nullptr), nullptr);
}

}  // namespace
}  // namespace screens_testing
