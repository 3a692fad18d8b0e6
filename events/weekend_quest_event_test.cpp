/*
 * Checks the weekend quest through QuestHelper: which quest set a week gets, what counts as
 * collected, and how stages, claims and weeks change the stored records. The tests run at a fixed
 * clock with the level gate open, and many play whole levels through ClearLevel or write a record
 * straight into PlayerPrefs to start in mid-quest. Init rereads that store, so a record written by
 * hand takes effect at the next Init or ClearLevel. Expected records read year, week, stage
 * number, count within the stage.
 */
#include "events/weekend_quest_event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "events/live_events_test_fixture.h"
#include "puzzle/quest_helper.h"

namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using live_events_testing::LiveEventsTest;
using live_events_testing::QuestSet;

constexpr std::string_view kQuest = WeekendQuestEvent::questKey;
constexpr std::string_view kReward = WeekendQuestEvent::rewardKey;

// Sunday of the weekend anchored on Saturday 9 November 2024 (week 44), and of the weekend after.
const DateTime kSunday(2024, 11, 10, 12, 0, 0);
const DateTime kNextSunday(2024, 11, 17, 12, 0, 0);

class WeekendQuestTest : public LiveEventsTest {
 protected:
  // Level 23 is the first past the gate at 22, and Sunday noon lies inside the Saturday to Monday
  // window, so Init finds the quest open unless a test changes the level, clock or data.
  void SetUp() override {
    LiveEventsTest::SetUp();
    UnlockUpTo(23);
    At(kSunday);
  }
  // One quest set for every week.
  void UseOneSet(Data::WeekendQuests set) { UseQuests({std::move(set)}); }
  // A level that pops `bubbles` blue bubbles and is cleared.
  static void ClearLevel(int bubbles) {
    // Init reloads progress but leaves the per-level count alone, and SaveCollect does not clear
    // it either. Without ResetCount, the bubbles of an earlier call would be added a second time.
    QuestHelper::Init();
    QuestHelper::ResetCount();
    for (int i = 0; i < bubbles; ++i) QuestHelper::Collect(0, 2);
    QuestHelper::SaveCollect();
  }
};

// GetEvent takes set 2 when February 14 falls zero to six days after the anchor Saturday. On 15
// February 2026 the distance is 0, and week 6 would otherwise give 6 mod 5 = 1. On 9 February 2025
// it is 6 days; one week later it is -1, so the week's own set is used.
TEST_F(WeekendQuestTest, TheWeekOfFebruaryFourteenthTakesTheValentineSet) {
  struct Row {
    DateTime now;
    int set;
  };
  // Five sets, so that no week's own set (weeks mod 5) is the Valentine set by chance.
  const Row rows[] = {
      {DateTime(2026, 2, 15, 12, 0, 0), 2},  // February 14 is the anchor Saturday
      {DateTime(2025, 2, 9, 12, 0, 0), 2},   // February 14 is the Friday after the anchor (week 5: set 0)
      {DateTime(2025, 2, 16, 12, 0, 0), 1},  // February 14 was the Friday before the anchor: week 6
      {kSunday, 4},                          // week 44
  };
  for (const Row& row : rows) {
    At(row.now);
    QuestHelper::Init();
    ASSERT_NE(QuestHelper::GetEvent(), nullptr) << row.now.ToString();
    EXPECT_EQ(QuestHelper::GetEvent()->index, row.set) << row.now.ToString();
  }
}

TEST_F(WeekendQuestTest, WhatAClearCollectsBeyondTheStageIsDropped) {
  UseOneSet(QuestSet(0, 0, 2, {50, 60, 70}));
  // Five short of the first stage's 50: the 12 bubbles below make 57, and the 7 left over must not
  // appear in the next stage's count.
  PlayerPrefs::SetString(kQuest, "2024,44,0,45");
  int completed = 0;
  QuestHelper::OnCompleteWeekendQuest.Add([&] { ++completed; });
  ClearLevel(12);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(QuestHelper::GetQuestNumber(), 1);
  EXPECT_EQ(QuestHelper::GetCollectCount(), 0);
  EXPECT_EQ(Stored(kQuest), "2024,44,1,0");
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  // One clear completes at most one stage, however much it collected.
  ClearLevel(500);
  // 500 would cover both remaining stages (60 + 70), yet the stage number moves from 1 to 2 only.
  EXPECT_EQ(Stored(kQuest), "2024,44,2,0");
}

// SaveCollect returns before writing when the count is 0, so a new week gets no record at all and
// an existing one keeps its text.
TEST_F(WeekendQuestTest, ALevelThatCollectedNothingLeavesTheProgressUntouched) {
  ClearLevel(0);
  EXPECT_EQ(Stored(kQuest), "<none>");
  PlayerPrefs::SetString(kQuest, "2024,44,1,7");
  ClearLevel(0);
  EXPECT_EQ(Stored(kQuest), "2024,44,1,7");
}

TEST_F(WeekendQuestTest, ABlockOfAnyColourCountsItsKindAndAColouredBlockOnlyThatColour) {
  struct Row {
    std::vector<Data::CollectBlock> blocks;
    int blockNumber;
    int color;
    bool counted;
  };
  // A block's colour -1 matches any colour, but a collected piece of colour -1 does not match a
  // block that names a colour. The last row matches the second block of its list, so the search
  // must go past the first.
  const Row rows[] = {
      {{{0, -1}}, 0, 3, true},   {{{0, -1}}, 0, 0, true},   {{{0, -1}}, 7, -1, false},
      {{{0, 2}}, 0, 2, true},    {{{0, 2}}, 0, 1, false},   {{{0, 2}}, 0, -1, false},
      {{{7, -1}}, 7, -1, true},  {{{7, -1}}, 0, 2, false},  {{{12, 2}}, 12, -1, false},
      {{{5, -1}, {0, 2}}, 0, 2, true},
  };
  for (const Row& row : rows) {
    Data::WeekendQuests set = QuestSet(0, 0, 0);
    set.collectBlocks = row.blocks;
    UseOneSet(set);
    QuestHelper::Init();
    QuestHelper::ResetCount();
    // Drops the previous row's listener, which captured by reference a vector that no longer
    // exists.
    QuestHelper::OnCollect.Clear();
    std::vector<std::pair<std::string, int>> collected;
    QuestHelper::OnCollect.Add([&](const std::string& sprite, int count) { collected.emplace_back(sprite, count); });
    const Data::CollectBlock& last = row.blocks.back();
    const std::string what = std::to_string(row.blockNumber) + "/" + std::to_string(row.color) + " on block " +
                             std::to_string(last.blockNumber) + "/" + std::to_string(last.color);
    EXPECT_EQ(QuestHelper::Collect(row.blockNumber, row.color), row.counted) << what;
    EXPECT_EQ(QuestHelper::GetCount(), row.counted ? 1 : 0) << what;
    EXPECT_EQ(collected.size(), row.counted ? 1u : 0u) << what;
  }
}

TEST_F(WeekendQuestTest, EachCountedBubbleIsAnnouncedWithItsSpriteAndTheLevelsCount) {
  Data::WeekendQuests set = QuestSet(0, 0, -1);
  // Adds a second block to a set that already takes block 0 in any colour; both kinds feed one
  // shared count.
  set.collectBlocks.push_back({7, -1});
  UseOneSet(set);
  std::vector<std::string> events;
  QuestHelper::OnCollect.Add(
      [&](const std::string& sprite, int count) { events.push_back(sprite + " " + std::to_string(count)); });
  QuestHelper::OnResetCount.Add([&] { events.push_back("reset"); });
  EXPECT_FALSE(QuestHelper::Collect(0, 2));  // before Init the quest is not shown
  QuestHelper::Init();
  QuestHelper::ResetCount();
  QuestHelper::Collect(0, 2);
  QuestHelper::Collect(7, -1);
  QuestHelper::Collect(5, -1);
  QuestHelper::Collect(0, 4);
  QuestHelper::ResetCount();
  // The rejected calls leave no trace: the one before Init, and block 5, which is in neither
  // entry. The pink bubble after block 5 is therefore number 3, not 4.
  EXPECT_EQ(events, (std::vector<std::string>{"reset", "bbl_blue 1", "icon_bomb 2", "bbl_pink 3", "reset"}));
  EXPECT_EQ(QuestHelper::GetCount(), 0);
}

TEST_F(WeekendQuestTest, EveryCompletedStageIsClaimedOnceEvenWhenTwoWaitTogether) {
  UseOneSet(QuestSet(0, 0, 2, {2, 2, 2}));
  EXPECT_FALSE(QuestHelper::HasReward());
  ClearLevel(2);
  EXPECT_TRUE(QuestHelper::HasReward());
  EXPECT_EQ(QuestHelper::GetRewardIndex(), -1);
  ASSERT_NE(QuestHelper::GetRewardQuest(), nullptr);
  EXPECT_EQ(QuestHelper::GetRewardQuest()->index, 0);
  QuestHelper::SetRewardValue();
  EXPECT_FALSE(QuestHelper::HasReward());
  EXPECT_EQ(QuestHelper::GetRewardQuest(), nullptr);
  // The default -9 is never a valid index, so a missing key cannot pass for a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt(kReward, -9), 0);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

  // Stages 1 and 2 both complete before the next claim: the claims pay stage 1, then stage 2.
  ClearLevel(2);
  ClearLevel(2);
  std::vector<int> paid;
  // HasReward ends the loop once both stages are paid; the limit of 5 keeps a claim that fails to
  // advance from looping forever.
  for (int claims = 0; claims < 5 && QuestHelper::HasReward(); ++claims) {
    paid.push_back(QuestHelper::GetRewardQuest()->index);
    QuestHelper::SetRewardValue();
  }
  EXPECT_EQ(paid, (std::vector<int>{1, 2}));

  // A claim with nothing to claim (a second tap) changes nothing.
  LogCapture logs;
  QuestHelper::SetRewardValue();
  // Three stages are complete and index 2 is the last, so SetRewardValue finds nothing waiting,
  // logs one warning and leaves the index alone.
  EXPECT_EQ(QuestHelper::GetRewardIndex(), 2);
  EXPECT_EQ(logs.Count(LogType::Warning), 1);
}

TEST_F(WeekendQuestTest, OnceEveryStageIsCompletedTheQuestStopsCountingButTheWindowStaysOpen) {
  UseOneSet(QuestSet(0, 0, 2, {1, 1, 1}));
  PlayerPrefs::SetString(kQuest, "2024,44,2,0");
  // Stages 0 and 1 are claimed already, so the stage completed next is the one left unpaid.
  PlayerPrefs::SetInt(kReward, 1);
  ClearLevel(1);
  EXPECT_EQ(Stored(kQuest), "2024,44,3,0");
  QuestHelper::Init();
  EXPECT_TRUE(QuestHelper::IsGetWeekendQuestAllReward());
  // Init hides the quest once the stage number reaches the number of stages, 3 here.
  // IsShowWeekendQuest looks at the level gate and the calendar alone and still answers true.
  EXPECT_FALSE(QuestHelper::GetIsShowWeekendQuest());
  EXPECT_TRUE(QuestHelper::IsShowWeekendQuest());
  EXPECT_FALSE(QuestHelper::Collect(0, 2));
  EXPECT_TRUE(QuestHelper::HasReward());  // the last stage can still be claimed
  EXPECT_EQ(QuestHelper::GetRewardQuest()->index, 2);
}

TEST_F(WeekendQuestTest, AStartDuringTheWeekendRestoresStageProgressAndClaims) {
  UseOneSet(QuestSet(0, 0, 2, {3, 10, 20}));
  ClearLevel(3);
  QuestHelper::SetRewardValue();
  ClearLevel(4);
  Restart();
  UnlockUpTo(23);
  // Monday morning is before the 19:00 end and has the same anchor Saturday, so the stored year
  // and week still match.
  At(DateTime(2024, 11, 11, 9, 0, 0));
  QuestHelper::Init();
  EXPECT_TRUE(QuestHelper::GetIsShowWeekendQuest());
  EXPECT_FALSE(QuestHelper::IsNewWeekendQuest());
  EXPECT_EQ(QuestHelper::GetQuestNumber(), 1);
  // Stage 0 was completed by exactly 3 bubbles and claimed; the next 4 count towards stage 1,
  // which needs 10.
  EXPECT_EQ(QuestHelper::GetCollectCount(), 4);
  EXPECT_EQ(QuestHelper::GetRewardIndex(), 0);
  EXPECT_FALSE(QuestHelper::HasReward());
}

TEST_F(WeekendQuestTest, ANewWeekStartsFromNothingAndIsStoredOnceIntroduced) {
  UseOneSet(QuestSet(0, 0, 2, {3, 10, 20}));
  QuestHelper::Init();
  EXPECT_TRUE(QuestHelper::IsNewWeekendQuest());
  QuestHelper::ShownNewWeekendQuest();
  EXPECT_FALSE(QuestHelper::IsNewWeekendQuest());
  EXPECT_EQ(Stored(kQuest), "2024,44,0,0");
  ClearLevel(3);
  QuestHelper::SetRewardValue();

  // Next weekend: last week's progress is not this week's, and the store keeps it until the introduction.
  At(kNextSunday);
  QuestHelper::Init();
  EXPECT_TRUE(QuestHelper::IsNewWeekendQuest());
  EXPECT_EQ(QuestHelper::GetQuestNumber(), 0);
  EXPECT_EQ(QuestHelper::GetRewardIndex(), -1);
  EXPECT_FALSE(QuestHelper::HasReward());
  // Init resets the progress in memory without writing, so last week's record remains until
  // ShownNewWeekendQuest replaces it.
  EXPECT_EQ(Stored(kQuest), "2024,44,1,0");
  QuestHelper::ShownNewWeekendQuest();
  EXPECT_EQ(Stored(kQuest), "2024,45,0,0");
  // The claim index must be reset along with the progress. Last week's 0 left in the store would
  // make this week's stage 0 count as claimed once it was completed.
  EXPECT_EQ(PlayerPrefs::GetInt(kReward, -9), -1);

  // An unreadable record says nothing about this week either.
  PlayerPrefs::SetString(kQuest, "2024,45,x,1");
  // Year and week match here, so the unreadable stage number alone makes Init treat the record as
  // no progress.
  QuestHelper::Init();
  EXPECT_TRUE(QuestHelper::IsNewWeekendQuest());
}

TEST_F(WeekendQuestTest, WithoutQuestSetsInTheDataTheQuestStaysHidden) {
  // With no sets GetEvent returns null before it takes the week modulo the number of sets; Init
  // then warns and hides the quest although the window is open.
  UseQuests({});
  LogCapture logs;
  QuestHelper::Init();
  EXPECT_FALSE(QuestHelper::GetIsShowWeekendQuest());
  EXPECT_EQ(QuestHelper::GetEvent(), nullptr);
  EXPECT_FALSE(QuestHelper::Collect(0, 2));
  EXPECT_TRUE(logs.Contains(LogType::Warning, "no weekend quest"));
}

}  // namespace
