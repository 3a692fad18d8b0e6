// The weekend quest's card, its completed-stage card and the play screen's banner, with their real
// templates over a scripted quest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/weekend_quests.h"
#include "engine/date_time.h"
#include "events/live_event_templates.h"
#include "events/weekend_quest_alert_popup.h"
#include "events/weekend_quest_mold.h"
#include "events/weekend_quest_popup.h"
#include "puzzle/quest_helper.h"
#include "events/testing/live_event_fakes.h"
#include "screens/popup_test_fixture.h"
#include "screens/quest_notification.h"

namespace {

using live_event_testing::FakeQuest;

// Gives each test a fresh FakeQuest, installed in QuestHelper, and opens the popups against it.
// Tests change the quest's state through the raw pointer before opening a card, since the cards
// read that state as they open.
class WeekendQuestPopupsTest : public popup_testing::PopupTest {
 protected:
  void BeforeContent() override { RegisterLiveEventTemplates(); }
  void SetUp() override {
    PopupTest::SetUp();
    auto fake = std::make_unique<FakeQuest>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. QuestHelper
    // then owns the fake, so the pointer must not be used after TearDown resets the helper.
    quest = fake.get();
    QuestHelper::Install(std::move(fake));
  }
  void TearDown() override {
    QuestHelper::ResetForTests();
    PopupTest::TearDown();
  }
  // Opens a popup and appends its closing result to the vector. The callback keeps the vector's
  // address, so the vector must outlive the popup. A result of another type is dropped, which
  // shows up as a missing entry in the comparison.
  template <class Result>
  void OpenKeeping(const char* name, std::any param, std::vector<Result>* results) {
    Scene::QueuePopup(name, std::move(param), [results](const std::any& r) {
      if (const auto* v = std::any_cast<Result>(&r)) results->push_back(*v);
    });
    Settle();
  }
  // Finds a row by the name the template's AddRow gave it. The result of Find is used unchecked,
  // so the weekend card must be open with its rows built.
  static WeekendQuestMold* Row(int stage) {
    return Find(WeekendQuestPopupHandler::kName, "quest" + std::to_string(stage))->GetComponent<WeekendQuestMold>();
  }

  FakeQuest* quest = nullptr;
};

TEST_F(WeekendQuestPopupsTest, AllStagesShowClearedCurrentAndLockedRows) {
  Open(WeekendQuestPopupHandler::kName, WEEKEND_QUEST_TYPE::ALL);
  const char* kWeekend = WeekendQuestPopupHandler::kName;
  EXPECT_TRUE(Shown(kWeekend, "allQuest"));
  EXPECT_FALSE(Shown(kWeekend, "unitQuest"));
  EXPECT_EQ(Text(kWeekend, "eventName"), "Spring Pop");
  EXPECT_EQ(Text(kWeekend, "collectText"), "Pop");
  // The looks follow from a current quest number of 1: index 0 lies below it and is cleared, index
  // 1 equals it and is in progress, index 2 lies above it and is locked.
  const struct {
    bool locked, unlock, clear;
  } looks[] = {{false, false, true}, {false, true, false}, {true, false, false}};
  for (int stage = 0; stage < 3; ++stage) {
    WeekendQuestMold* row = Row(stage);
    EXPECT_EQ(row->locked->activeSelf(), looks[stage].locked) << stage;
    EXPECT_EQ(row->unlock->activeSelf(), looks[stage].unlock) << stage;
    EXPECT_EQ(row->clear->activeSelf(), looks[stage].clear) << stage;
  }
  // 12/50: five characters put the group at -(5 x 0.3 + 0.5) / 2 and the bar at 24 %.
  EXPECT_EQ(Row(1)->collectCount->text(), "12/50");
  EXPECT_FLOAT_EQ(Row(1)->collectRoot->transform().localPosition().x, -1.0f);
  EXPECT_FLOAT_EQ(Row(1)->progress->Percent(), 24);
  // The template creates this object as "collectIcon", so finding the sprite's name here shows
  // that SetProgress reached the current row.
  EXPECT_EQ(Row(1)->collectIcon->name(), "bbl_red");
}

TEST_F(WeekendQuestPopupsTest, UnitStageShowsItsRewardsAndTheCountdown) {
  // Sunday 08:00:01 with the weekend ending on Monday at 19:00.
  quest->saturday = engine::WallClock::Now().AddHours(-(24 + 8)).AddSeconds(-1);
  Open(WeekendQuestPopupHandler::kName, WEEKEND_QUEST_TYPE::UNIT);
  const char* kWeekend = WeekendQuestPopupHandler::kName;
  EXPECT_TRUE(Shown(kWeekend, "unitQuest"));
  EXPECT_FALSE(Shown(kWeekend, "allQuest"));
  EXPECT_EQ(Text(kWeekend, "description"), "Pop Red Bubbles from\nany levels you clear\nand get a reward!");
  EXPECT_EQ(Text(kWeekend, "timer"), "34:59:59");
  auto* unit = Find(kWeekend, "unitQuest")->GetComponent<UnitQuest>();
  EXPECT_EQ(unit->rewards[0]->text->text(), "200");
  // Reset names the icon's object after its sprite, so the object's name tells which reward is
  // shown.
  EXPECT_EQ(unit->rewards[1]->icon->name(), "icon_bomb");
  // The countdown runs on through the moment exactly one day is left.
  engine::WallClock::SetUtcNow(engine::WallClock::UtcNow().AddHours(10).AddSeconds(59 * 60 + 59));
  // The countdown routine writes the label, so frames have to pass after the clock changes before
  // the text is read.
  Frame(8);
  EXPECT_EQ(Text(kWeekend, "timer"), "24:00:00");
  BackKey();
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen(kWeekend));
}

TEST_F(WeekendQuestPopupsTest, LeaveWarningBackKeyMeansStay) {
  std::vector<WEEKEND_QUEST_ALERT_RESULT> results;
  const char* kAlert = WeekendQuestAlertPopupHandler::kName;
  OpenKeeping(kAlert, WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT, &results);
  EXPECT_TRUE(Shown(kAlert, "alert"));
  EXPECT_FALSE(Shown(kAlert, "questComplete"));
  EXPECT_EQ(Text(kAlert, "count"), "7");
  BackKey();
  Settle();
  OpenKeeping(kAlert, WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT, &results);
  Tap(kAlert, "btn_close");
  Settle();
  // One vector collects both openings in order: the back key answers CONTINUE, the close button
  // CLOSE.
  EXPECT_EQ(results, (std::vector{WEEKEND_QUEST_ALERT_RESULT::CONTINUE, WEEKEND_QUEST_ALERT_RESULT::CLOSE}));
}

TEST_F(WeekendQuestPopupsTest, CompletedStageCardBoxesAndAnUnpaidClose) {
  const char* kAlert = WeekendQuestAlertPopupHandler::kName;
  const struct {
    int questNumber;
    const char *top, *bottom;
  } rows[] = {{1, "obj_questbox_white_top", "obj_questbox_white_bottom"},
              {2, "obj_questbox_top", "obj_questbox_bottom"},
              {3, "obj_questbox_gold_top", "obj_questbox_gold_bottom"}};
  for (const auto& row : rows) {
    quest->questNumber = row.questNumber;
    // Two below the quest number leaves exactly one finished stage unclaimed. With quest number 3
    // the index is 1, so stage 2 is next and its first reward reads 300.
    quest->rewardIndex = row.questNumber - 2;
    std::vector<WEEKEND_QUEST_ALERT_RESULT> results;
    OpenKeeping(kAlert, WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE, &results);
    auto* card = Scene::FindPopup(kAlert)->GetComponent<WeekendQuestAlertPopupHandler>();
    EXPECT_EQ(card->boxTop->name(), row.top);
    EXPECT_EQ(card->boxBottom->name(), row.bottom);
    EXPECT_EQ(card->rewardItems[0]->text->text(), std::to_string(100 * (row.questNumber)));
    BackKey();  // nothing on the card
    Settle();
    // An assertion that stops the test, because the tap below needs the card to be still open.
    ASSERT_TRUE(Scene::IsPopupOpen(kAlert));
    Tap(kAlert, "btn_close");
    Settle();
    EXPECT_EQ(results, (std::vector{WEEKEND_QUEST_ALERT_RESULT::CLOSE}));
    // Closing with the button must not count as a claim, so the reward has to remain available.
    EXPECT_TRUE(QuestHelper::HasReward());  // closed unpaid: the stage stays to claim
  }
}

TEST_F(WeekendQuestPopupsTest, ClaimPaysTheOldestStageOnceEvenOnRepeatedTaps) {
  // Two stages completed before a claim: the card pays stage 0, then a second card pays stage 1.
  quest->questNumber = 2;
  SetCoins(50);
  Hollyfen::Wallet::Gain("fire", 1);  // held already, so a gain adds only itself
  const int fire = Hollyfen::Wallet::GetItemCount("fire");
  const char* kAlert = WeekendQuestAlertPopupHandler::kName;
  for (int card = 0; card < 2; ++card) {
    std::vector<WEEKEND_QUEST_ALERT_RESULT> results;
    OpenKeeping(kAlert, WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE, &results);
    Tap(kAlert, "btn_get");
    // A single step of 0.05 s puts the second tap just after the first, while the claim may still
    // be under way; that second tap must not pay again.
    Step(1, 0.05f);
    Tap(kAlert, "btn_get");
    Frame(12);
    Settle();
    // One entry per card shows that the double tap also reported its result just once.
    EXPECT_EQ(results, (std::vector{WEEKEND_QUEST_ALERT_RESULT::CLOSE})) << card;
  }
  EXPECT_EQ(Coins(), 50 + 100 + 200);
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("fire"), fire + 2);
  // The index has moved on to stage 1, the last one paid, so both finished stages are claimed.
  EXPECT_EQ(quest->rewardIndex, 1);
  // Four entries, two per card in reward order, confirm that stage 0 was paid before stage 1 and
  // that the repeated taps logged nothing more.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Earn_WeekendQuest_Complete(coin, 100)", "Earn_WeekendQuest_Complete(fire, 1)",
                                                "Earn_WeekendQuest_Complete(coin, 200)", "Earn_WeekendQuest_Complete(fire, 1)"}));
}

// Steps of 0.05 s add up to a timeline whose running total stands beside the steps. The banner
// rests at x 0 when closed and at -6 when open.
TEST_F(WeekendQuestPopupsTest, BannerSlidesInOnceForTwoBubblesAndClosesAfterTheLast) {
  engine::GameObject* dock = engine::GameObject::Create("dock");
  engine::GameObject* go = engine::GameObject::Create("QuestNotification", dock);
  auto* banner = go->AddComponent<QuestNotification>();
  banner->collectCount = go->AddComponent<engine::TextMesh>("");
  QuestHelper::OnResetCount.Invoke();
  EXPECT_EQ(banner->collectCount->text(), "+0");
  constexpr float kStep = 0.05f;
  auto x = [go] { return go->transform().localPosition().x; };
  QuestHelper::OnCollect.Invoke("bbl_red", 1);
  Step(4, kStep);  // 0.2 s
  QuestHelper::OnCollect.Invoke("bbl_red", 2);
  Step(17, kStep);  // 1.05 s: arrived 1 s after the first bubble
  // Had the second bubble at 0.2 s restarted the one-second slide, the banner would still be
  // moving at 1.05 s and this check would fail.
  EXPECT_FLOAT_EQ(x(), -6);
  Step(10, kStep);
  // The event carries the running total, not an increment: after 1 and then 2 the banner reads
  // "+2", where adding them up would give "+3".
  EXPECT_EQ(banner->collectCount->text(), "+2");
  Step(18, kStep);  // 2.45 s: 2.25 s after the second bubble
  EXPECT_FLOAT_EQ(x(), -6);
  Step(12, kStep);  // 3.05 s: closed 0.5 s after 2.5 s
  EXPECT_FLOAT_EQ(x(), 0);
}

}  // namespace
