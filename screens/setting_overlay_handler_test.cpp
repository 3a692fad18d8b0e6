// The map overlay: the popups its entry queues and their order, the counters, the lucky-spin button
// with its lock and countdown, the quest and challenge buttons with theirs, the left column, the slide
// while the map scrolls, the store's free-coins follow-up, the other buttons and the level button.
#include "screens/setting_overlay_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/player_prefs.h"
#include "screens/setting_overlay_test_fixture.h"

namespace {

using ::testing::ElementsAre;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::Vector3;
using screens_testing::Journal;
using screens_testing::OverlayTest;

class SettingOverlayTest : public OverlayTest {
 protected:
  // A player on level `l` + 1 of the first package of two packages of 30 levels, who has seen the
  // special offer already (so that it does not join the popups).
  void Enter(int l) {
    UseData(2, 30);
    Progress(0, l);
    Root().userdata->record().isOpendSpecialOffer = true;
    BuildOverlayScene();
    EnterMap();
  }
  static Data::Level& SpinLevel() { return Level(0, SettingOverlayHandler::kSpinUnlockLevel); }
  static bool SpinEnabled() { return Overlay()->luckySpin && Overlay()->luckySpin->enabled(); }
};

// ----- the entry -----

TEST_F(SettingOverlayTest, EntryQueuesTheDailySpinOffersQuestAndChallengeInThatOrder) {
  SetNow(DateTime(2024, 3, 9, 10, 0, 0));  // a Saturday: the weekend sale runs
  PlayerPrefs::SetString("REWARD", "0,0,0,0,0,0,0");
  UseData(2, 30);
  Progress(0, 20);  // level 19 cleared: the spin is open, and so is the sale
  Root().userdata->record().isFirstCoinPoor = false;
  quest->show = quest->isNew = true;
  challenge->show = challenge->open = challenge->isNew = true;
  BuildOverlayScene();
  EnterMap();
  EXPECT_THAT(Drain(), ElementsAre("DailyPopup:enter(self)", "LuckySpinPopup:enter(self)", "SpecialOfferPopup:enter(self)",
                                   "WeekendSalePopup:enter(self)", "WeekendQuestPopup:enter(UNIT)",
                                   "ChallengeAlertPopup:enter(START)"));
  ExpectNoErrors();
}

TEST_F(SettingOverlayTest, CountersShowZeroAndGroupThousandsAndFollowTheWalletWhileShown) {
  Enter(3);
  EXPECT_EQ(Label(Overlay()->coincount), "0");
  SetCoins(1500);
  EXPECT_EQ(Label(Overlay()->coincount), "1,500");
  EXPECT_EQ(Label(Overlay()->starcount), std::to_string(Root().StarCount()));
  ReenterMap();
  EXPECT_EQ(Label(Overlay()->coincount), "1,500");
  // Left: the counter no longer listens.
  Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
  for (int i = 0; i < 40 && Scene::IsChangingScene(); ++i) Step();
  SetCoins(7);
  EXPECT_EQ(Label(Overlay()->coincount), "1,500");
}

// ----- the lucky spin -----

TEST_F(SettingOverlayTest, TheSpinIsLockedUntilLevel19IsClearedAndThenCountsDownToItsTime) {
  Enter(10);
  EXPECT_EQ(Label(Overlay()->luckySpinText), "Win LV.19");
  EXPECT_TRUE(Shown(Overlay()->luckySpinLockSprite));
  EXPECT_FALSE(SpinEnabled());

  SpinLevel().record().isClear = true;
  PlayerPrefs::SetString("SPIN_REWARD_TIME", "2024/03/05 13:25:39");  // 3 h 5 min 9 s from now
  ReenterMap();
  EXPECT_EQ(Label(Overlay()->luckySpinText), "03:05:09");
  EXPECT_FALSE(Shown(Overlay()->luckySpinLockSprite));
  EXPECT_TRUE(SpinEnabled());
  Tick(engine::TimeSpan(0, 0, 2));
  EXPECT_EQ(Label(Overlay()->luckySpinText), "03:05:07");
  EXPECT_EQ(TopPopupName(), "none");
  // Due while the map is shown: the popup opens by itself.
  Tick(engine::TimeSpan(3, 5, 7));
  EXPECT_EQ(Label(Overlay()->luckySpinText), "Spin!");
  EXPECT_THAT(Drain(), ElementsAre("LuckySpinPopup:enter(self)"));
}

TEST_F(SettingOverlayTest, ADueSpinOpensItsPopupByItselfOnlyOnTheFirstSuchEntryOfTheRun) {
  for (const char* stored : {"", "NONE", "not a time"}) {
    SCOPED_TRACE(stored);
    Restart();
    if (*stored) PlayerPrefs::SetString("SPIN_REWARD_TIME", stored);
    Enter(20);
    EXPECT_EQ(Label(Overlay()->luckySpinText), "Spin!");
    EXPECT_THAT(Drain(), ElementsAre("LuckySpinPopup:enter(self)"));
    EXPECT_TRUE(Director::isOpenSpin);
    ReenterMap();
    EXPECT_EQ(Label(Overlay()->luckySpinText), "Spin!");
    EXPECT_THAT(Drain(), ElementsAre());
  }
  // Opened by the button first: never by itself in this run.
  Restart();
  PlayerPrefs::SetString("SPIN_REWARD_TIME", "2024/03/05 10:20:40");
  Enter(20);
  Overlay()->OnClickLuckySpin();
  EXPECT_THAT(Drain(), ElementsAre("LuckySpinPopup:enter(self)"));
  Tick(engine::TimeSpan(0, 0, 11));
  EXPECT_EQ(Label(Overlay()->luckySpinText), "Spin!");
  EXPECT_THAT(Drain(), ElementsAre());
}

TEST_F(SettingOverlayTest, WithoutTheSpinPopupInTheGameNothingOpensAndNothingIsMarked) {
  UseData(2, 30);
  Progress(0, 20);
  Root().userdata->record().isOpendSpecialOffer = true;
  BuildOverlayScene("LuckySpinPopup");
  EnterMap();
  Overlay()->OnClickLuckySpin();
  EXPECT_EQ(Label(Overlay()->luckySpinText), "Spin!");
  EXPECT_FALSE(Director::isOpenSpin);
  EXPECT_THAT(Drain(), ElementsAre());
  ExpectNoErrors();
}

// ----- the weekend quest and the challenge -----

TEST_F(SettingOverlayTest, TheQuestButtonShowsItsProgressAndCountdownAndItsPopupsFollowItsState) {
  SetNow(DateTime(2024, 3, 9, 10, 0, 0));
  quest->saturday = DateTime(2024, 3, 9);  // ends Monday 19:00: 57 h from now
  quest->event.collectBlocks.push_back({0, 2});
  quest->event.quests = {{0, 30, {}}, {1, 60, {}}, {2, 90, {}}};
  quest->show = true;
  quest->questNumber = 1;
  quest->collectCount = 12;
  quest->hasReward = true;
  Enter(3);
  EXPECT_TRUE(Shown(Overlay()->weekendQuest));
  EXPECT_EQ(Label(Overlay()->weekendCollect), "12/60");
  EXPECT_EQ(Label(Overlay()->weekendQuestText), "57:00:00");
  EXPECT_EQ(Overlay()->collectIcon->gameObject()->name(), QuestHelper::GetSpriteName(0, 2));
  EXPECT_THAT(Drain(), ElementsAre("WeekendQuestAlertPopup:enter(QUEST_COMPLETE)", "WeekendQuestPopup:enter(UNIT)"));

  // The button: the whole quest; the countdown stops while it is open and goes on when it closes.
  Overlay()->OnClickWeekendQuest();
  EXPECT_EQ(TopPopupName(), "WeekendQuestPopup");
  Tick(engine::TimeSpan(0, 0, 3));
  EXPECT_EQ(Label(Overlay()->weekendQuestText), "57:00:00");
  EXPECT_THAT(Drain(), ElementsAre("WeekendQuestPopup:enter(ALL)"));
  EXPECT_EQ(Label(Overlay()->weekendQuestText), "56:59:57");

  // All three stages done: a reward left opens the alert, and the button stays away.
  quest->questNumber = 3;
  ReenterMap();
  EXPECT_FALSE(Shown(Overlay()->weekendQuest));
  EXPECT_THAT(Drain(), ElementsAre("WeekendQuestAlertPopup:enter(QUEST_COMPLETE)"));
  quest->hasReward = false;
  ReenterMap();
  EXPECT_FALSE(Shown(Overlay()->weekendQuest));
  EXPECT_THAT(Drain(), ElementsAre());
}

TEST_F(SettingOverlayTest, TheChallengeCountsDownInWholeHoursAndLeavesTheColumnAtItsEnd) {
  SetNow(DateTime(2024, 3, 6, 21, 0, 0));  // Wednesday: 2 days 3 hours to Saturday 00:00
  challenge->saturday = DateTime(2024, 3, 2);
  challenge->show = challenge->open = true;
  Enter(3);
  EXPECT_EQ(Label(Overlay()->challengeTime), "51:00:00");
  EXPECT_TRUE(Shown(Overlay()->challenge));
  EXPECT_THAT(Drain(), ElementsAre());
  Tick(engine::TimeSpan(51, 0, 0));
  EXPECT_EQ(Label(Overlay()->challengeTime), "00:00:00");
  EXPECT_FALSE(Shown(Overlay()->challenge));
  EXPECT_TRUE(Overlay()->leftPopups.empty());
}

TEST_F(SettingOverlayTest, TheChallengeAlertPlaysTheChallengeOnlyOnPlay) {
  challenge->saturday = DateTime(2024, 3, 2);
  challenge->show = challenge->open = challenge->isNew = true;
  Enter(3);
  EXPECT_THAT(Drain(CHALLENGE_ALERT_RESULT::CLOSE), ElementsAre("ChallengeAlertPopup:enter(START)"));
  EXPECT_EQ(Scene::CurrentScene()->name(), "LevelScene");

  challenge->isNew = true;
  ReenterMap();
  EXPECT_THAT(Drain(CHALLENGE_ALERT_RESULT::PLAY), ElementsAre("ChallengeAlertPopup:enter(START)"));
  for (int i = 0; i < 40 && Scene::IsChangingScene(); ++i) Step();
  EXPECT_THAT(journal, ElementsAre("ChallengeScene:enter(false)"));
}

// ----- the left column -----

TEST_F(SettingOverlayTest, TheLeftColumnStacksItsButtonsAndWritesTheirRestPositionsBack) {
  UseData(2, 30);
  Root().userdata->record().isFirstCoinPoor = false;  // the special offer runs
  quest->saturday = challenge->saturday = DateTime(2024, 3, 9);  // neither over yet
  quest->show = true;
  quest->event.quests = {{0, 30, {}}};
  challenge->show = challenge->open = true;
  Progress(0, 3);
  BuildOverlayScene();
  EnterMap();
  SettingOverlayHandler* o = Overlay();
  ASSERT_EQ(o->leftPopups.size(), 3u);
  EXPECT_EQ(o->leftPopups[0], o->specialOffer);
  EXPECT_EQ(o->leftPopups[1], o->weekendQuest);
  EXPECT_EQ(o->leftPopups[2], o->challenge);
  const Vector3 slots[] = {{-4.12f, -6, -1}, {-4.12f, -9.3f, -1}, {-4.12f, -12.6f, -1}};
  EXPECT_EQ(o->specialOffer->transform().localPosition(), slots[0]);
  EXPECT_EQ(o->weekendQuest->transform().localPosition(), slots[1]);
  EXPECT_EQ(o->challenge->transform().localPosition(), slots[2]);
  EXPECT_EQ(o->orgLeftItemPos[3], slots[0]);
  EXPECT_EQ(o->orgLeftItemPos[5], slots[1]);
  EXPECT_EQ(o->orgLeftItemPos[6], slots[2]);

  // The challenge alone moves up to the top, and its rest position with it.
  quest->show = false;
  Root().userdata->record().specialOfferImpressionTime = "NONE";
  Drain();
  ReenterMap();
  ASSERT_EQ(o->leftPopups.size(), 1u);
  EXPECT_EQ(o->challenge->transform().localPosition(), slots[0]);
  EXPECT_EQ(o->orgLeftItemPos[6], slots[0]);
}

// ----- the slide -----

TEST_F(SettingOverlayTest, ScrollingSlidesTheEdgesAwayAndTheyComeBackATenthOfASecondAfterItStops) {
  Enter(3);
  SettingOverlayHandler* o = Overlay();
  engine::GameObject* right = o->rightItem[1].get();
  engine::GameObject* left = o->leftItem[0].get();
  const Vector3 rightRest = o->orgRightItemPos[1], leftRest = o->orgLeftItemPos[0];
  ScrollArea* scroll = Map()->scroll.get();
  // A drag: a change every frame for a second.
  for (int i = 0; i < 60; ++i) {
    scroll->SetValue(scroll->Value() + 0.002f);
    Step();
  }
  EXPECT_TRUE(o->isHide);
  EXPECT_EQ(right->transform().localPosition(), (rightRest + Vector3{10, 0, 0}));
  EXPECT_EQ(left->transform().localPosition(), (leftRest - Vector3{10, 0, 0}));
  // Still for 0.1 s: back in half a second.
  Step(4);
  EXPECT_TRUE(o->isHide);
  Step(2);
  EXPECT_FALSE(o->isHide);
  Step(15);
  const float halfway = right->transform().localPosition().x;
  EXPECT_LT(halfway, rightRest.x + 10);
  EXPECT_GT(halfway, rightRest.x);
  // A new scroll during the way back turns them round at once.
  scroll->SetValue(scroll->Value() + 0.002f);
  Step();
  EXPECT_TRUE(o->isHide);
  EXPECT_GT(right->transform().localPosition().x, halfway);
  Step(60);
  EXPECT_EQ(right->transform().localPosition(), rightRest);
  EXPECT_EQ(left->transform().localPosition(), leftRest);
}

// ----- the buttons -----

TEST_F(SettingOverlayTest, TheStoreClosedBelow200CoinsOpensTheFreeCoins) {
  for (int coins : {199, 200}) {
    SCOPED_TRACE(coins);
    Restart();
    Enter(3);
    Overlay()->OnClickStore();
    Settle();
    EXPECT_EQ(TopPopupName(), "StorePopup");
    SetCoins(coins);
    Scene::ClosePopup("StorePopup");
    Settle();
    EXPECT_EQ(TopPopupName(), coins < 200 ? "FreeCoinsPopup" : "none");
  }
}

TEST_F(SettingOverlayTest, TheOtherButtonsOpenTheSettingsTheLeaderboardAndTheChallenge) {
  challenge->saturday = DateTime(2024, 3, 2);
  challenge->show = challenge->open = true;
  Enter(3);
  Overlay()->OnClickSetting();
  EXPECT_THAT(Drain(), ElementsAre("SettingPopup:enter(Setting)"));
  Overlay()->OnClickLeaderBoard();
  EXPECT_EQ(leaderboard.shown, 1);
  Overlay()->OnClickChallenge();
  for (int i = 0; i < 40 && Scene::IsChangingScene(); ++i) Step();
  EXPECT_THAT(journal, ElementsAre("ChallengeScene:enter(false)"));
}

TEST_F(SettingOverlayTest, TheLevelButtonOpensTheFirstUnclearedLevelOfTheCurrentPackage) {
  Enter(7);
  EXPECT_EQ(Label(Overlay()->lvlBtnTxt), "Level 8");
  EXPECT_EQ(Overlay()->openLvlNum, 7);
  Overlay()->OnClickLevelButton();
  EXPECT_THAT(Drain(), ElementsAre("ReadyPopup:enter(7)"));
  EXPECT_EQ(Root().currentLevel, &Level(0, 7));

  // Every level of the package cleared: the button keeps its level.
  Progress(1, 0);
  Root().currentPackage = &Package(0);
  ReenterMap();
  EXPECT_EQ(Label(Overlay()->lvlBtnTxt), "Level 8");
  EXPECT_EQ(Overlay()->lvlClick, &Level(0, 7));
}

TEST_F(SettingOverlayTest, ACompletedPackageNeverSendsNoLevelOrALevelOfAnotherPackage) {
  // The first entry of a run on a completed package: its last level, not none.
  UseData(2, 30);
  Progress(1, 0);
  Root().currentPackage = &Package(0);
  Root().currentLevel = &Level(0, 29);
  Root().userdata->record().isOpendSpecialOffer = true;
  Director::isOpenSpin = true;
  BuildOverlayScene();
  EnterMap();
  EXPECT_EQ(Label(Overlay()->lvlBtnTxt), "Level 30");
  Overlay()->OnClickLevelButton();
  EXPECT_THAT(Drain(), ElementsAre("ReadyPopup:enter(29)"));

  // A kept level of the package shown before gives way to the current package's last level.
  Overlay()->lvlClick = &Level(1, 0);
  ReenterMap();
  EXPECT_EQ(Overlay()->lvlClick, &Level(0, 29));
  ExpectNoErrors();
}

}  // namespace
