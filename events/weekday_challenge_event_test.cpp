#include "events/weekday_challenge_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/live_events_test_fixture.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"

namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using live_events_testing::LiveEventsTest;
using State = CHALLENGELEVEL_STATE;

constexpr std::string_view kRecord = WeekdayChallengeEvent::recordKey;
constexpr std::string_view kFailCount = WeekdayChallengeEvent::failCountKey;

// Wednesday of the week anchored on Saturday 9 November 2024 (week 44), and of the week after.
const DateTime kWednesday(2024, 11, 13, 12, 0, 0);
const DateTime kNextWednesday(2024, 11, 20, 12, 0, 0);

// With levels 1 to 60 cleared, bucket d holds the levels numbered d - 1, d + 4, d + 9, ... (from 0).
// These draws give the reward item fire (r = 40), then set 0's buckets 1, 1, 2, 2, 3: level 15, level 15
// again (taken, so drawn again: level 20), level 1, level 56, level 27.
const std::vector<uint32_t> kDraws = {40, 3, 3, 4, 0, 11, 5};
constexpr const char* kDrawnRecord = "2024/44/0/0/7/0,15,0/1,0,0/0,1,0/2,16,0/1,7,0";

std::vector<std::string> Slots() {
  std::vector<std::string> slots;
  for (const auto& [level, state] : ChallengeHelper::GetWeekdaysLevels())
    slots.push_back(std::to_string(level->levelNumber + 1) + ":" + std::to_string(static_cast<int>(state)));
  return slots;
}

class WeekdayChallengeTest : public LiveEventsTest {
 protected:
  void SetUp() override {
    LiveEventsTest::SetUp();
    UnlockUpTo(61);
    At(kWednesday);
  }
  void Draw() {
    ScriptRandom(kDraws);
    ChallengeHelper::Init();
  }
};

TEST_F(WeekdayChallengeTest, ADrawStoresTheRecordInItsExactTextAndAnnouncesTheNewSetOnce) {
  PlayerPrefs::SetInt(kFailCount, 3);
  Draw();
  EXPECT_EQ(Stored(kRecord), kDrawnRecord);
  EXPECT_EQ(PlayerPrefs::GetInt(kFailCount, -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_TRUE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_EQ(ChallengeHelper::GetWeeks(), 44);
  EXPECT_EQ(ChallengeHelper::GetLevelIndices(), "16/21/2/57/28");
  EXPECT_EQ(ChallengeHelper::GetLevel(4)->levelNumber, 27);
  EXPECT_EQ(ChallengeHelper::GetLevel(5), nullptr);
  EXPECT_EQ(ChallengeHelper::GetWeekdaysReward(), (std::array<int, 2>{20, 7}));
  EXPECT_EQ(ChallengeHelper::GetDifficultyIndex(), 0);

  EXPECT_TRUE(ChallengeHelper::IsNewWeekdaysQuest());
  ChallengeHelper::ShownNewWeekdaysQuest();
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  // The next Init keeps the set: nothing is drawn, nothing is announced.
  ScriptRandom({1, 1, 1, 1, 1, 1, 1});
  ChallengeHelper::Init();
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_EQ(Stored(kRecord), kDrawnRecord);
}

TEST_F(WeekdayChallengeTest, SlotProgressRewritesOnlyThatSlotsState) {
  Draw();
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, State::UNLOCK);
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, State::CLEAR);
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(1, State::UNLOCK);
  EXPECT_EQ(Stored(kRecord), "2024/44/0/0/7/0,15,2/1,0,1/0,1,0/2,16,0/1,7,0");
  EXPECT_EQ(Slots(), (std::vector<std::string>{"16:2", "21:1", "2:0", "57:0", "28:0"}));
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

  LogCapture logs;
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(5, State::CLEAR);  // no such slot: nothing changes
  EXPECT_EQ(Stored(kRecord), "2024/44/0/0/7/0,15,2/1,0,1/0,1,0/2,16,0/1,7,0");
  EXPECT_TRUE(logs.Contains(LogType::Exception, "no_level_in_slot_5"));
}

TEST_F(WeekdayChallengeTest, AFailureLocksAllFiveSlotsAndCountsOneMore) {
  Draw();
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, State::CLEAR);
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(1, State::UNLOCK);
  ChallengeHelper::WeekdaysQuestFail();
  ChallengeHelper::WeekdaysQuestFail();
  EXPECT_EQ(Stored(kRecord), kDrawnRecord);  // same set, level set and item; every slot 0
  EXPECT_EQ(Slots(), (std::vector<std::string>{"16:0", "21:0", "2:0", "57:0", "28:0"}));
  EXPECT_EQ(ChallengeHelper::GetWeekdaysQuestFailCount(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(kFailCount, -1), 2);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(WeekdayChallengeTest, AStartInTheMiddleOfTheWeekRestoresTheSetWithoutDrawingOrAnnouncing) {
  Draw();
  ChallengeHelper::WeekdaysQuestFail();
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, State::CLEAR);
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(1, State::UNLOCK);

  Restart();
  UnlockUpTo(70);  // levels cleared since do not change this week's set
  At(DateTime(2024, 11, 14, 9, 0, 0));
  ScriptRandom({1, 1, 1, 1, 1, 1, 1});
  ChallengeHelper::Init();
  EXPECT_TRUE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_EQ(Slots(), (std::vector<std::string>{"16:2", "21:1", "2:0", "57:0", "28:0"}));
  EXPECT_EQ(ChallengeHelper::GetWeekdaysQuestFailCount(), 1);
  EXPECT_EQ(Stored(kRecord), "2024/44/0/0/7/0,15,2/1,0,1/0,1,0/2,16,0/1,7,0");
}

TEST_F(WeekdayChallengeTest, ARewardedChallengeHidesForItsWeekAndTheNextWeekDrawsAFreshOne) {
  Draw();
  ChallengeHelper::WeekdaysQuestFail();
  ChallengeHelper::SaveWeekdaysQuestGetReward();
  EXPECT_EQ(Stored(kRecord), "2024/44/1/0/7/0,15,0/1,0,0/0,1,0/2,16,0/1,7,0");
  EXPECT_TRUE(ChallengeHelper::IsGetWeekdaysQuestReward());
  ChallengeHelper::Init();
  EXPECT_FALSE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_TRUE(ChallengeHelper::IsShowWeekdaysQuest());  // the window itself is still open

  // Last week's claim says nothing about this week's challenge, before or after it is drawn.
  At(kNextWednesday);
  EXPECT_FALSE(ChallengeHelper::IsGetWeekdaysQuestReward());
  ScriptRandom(kDraws);
  ChallengeHelper::Init();
  EXPECT_TRUE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_TRUE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_EQ(Stored(kRecord), "2024/45/0/0/7/0,15,0/1,0,0/0,1,0/2,16,0/1,7,0");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysQuestFailCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(kFailCount, -1), 0);
  EXPECT_FALSE(ChallengeHelper::IsGetWeekdaysQuestReward());
}

TEST_F(WeekdayChallengeTest, OutsideTheWindowInitOnlyClearsTheFlags) {
  Draw();
  At(DateTime(2024, 11, 16, 0, 0, 0));
  ChallengeHelper::Init();
  EXPECT_FALSE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_EQ(Slots().size(), 5u);
  // A level cleared after the end still writes the ended week's record.
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, State::CLEAR);
  EXPECT_EQ(Stored(kRecord), "2024/44/0/0/7/0,15,2/1,0,0/0,1,0/2,16,0/1,7,0");
}

TEST_F(WeekdayChallengeTest, ARecordThatCannotBeRestoredIsReplacedByANewDraw) {
  const std::string broken[] = {
      "garbage",
      "2024/44/0/0/7/99,15,0/1,0,0/0,1,0/2,16,0/1,7,0",  // no package 99
      "2024/44/0/0/7/0,25,0/1,0,0/0,1,0/2,16,0/1,7,0",   // no level 25 in a package of 20
      "2024/44/0/0/7/0,15,0/0,15,0/0,1,0/2,16,0/1,7,0",  // the same level twice
      "2024/44/0/0/7/0,15,7/1,0,0/0,1,0/2,16,0/1,7,0",   // no state 7
      "2024/44/0/0/7/0,15/1,0,0/0,1,0/2,16,0/1,7,0",
  };
  for (const std::string& text : broken) {
    Restart();
    UnlockUpTo(61);
    At(kWednesday);
    PlayerPrefs::SetString(kRecord, text);
    LogCapture logs;
    Draw();
    EXPECT_EQ(Stored(kRecord), kDrawnRecord) << text;
    EXPECT_TRUE(ChallengeHelper::IsNewWeekdaysQuest()) << text;
    EXPECT_EQ(logs.Count(LogType::Error) + logs.Count(LogType::Exception), 1) << text;
  }
}

TEST_F(WeekdayChallengeTest, TheLevelSetDependsOnTheLastUnlockedLevel) {
  // With every draw answering 5: a draw over 0-1 gives 1, over 0-2 gives 2, and no draw gives set 0.
  struct Row {
    int lastLevel;
    int set;
  };
  const Row rows[] = {{120, 0}, {121, 1}, {180, 1}, {181, 2}};
  engine::Random::SetSource([] { return 5u; });
  for (const Row& row : rows) {
    UnlockUpTo(row.lastLevel);
    WeekdayChallengeEvent challenge;
    EXPECT_EQ(challenge.GetRandomDifficultyIndex(), row.set) << row.lastLevel;
  }
}

TEST_F(WeekdayChallengeTest, TheRewardDrawFollowsTheWeightTable) {
  struct Row {
    uint32_t r;
    int item;
    const char* id;
  };
  const Row rows[] = {{0, 8, "rainbow"},    {32, 8, "rainbow"}, {33, 7, "fire"},  {57, 7, "fire"},
                      {58, 5, "lightning"}, {82, 5, "lightning"}, {83, 12, "beam"}, {99, 12, "beam"}};
  for (const Row& row : rows) {
    ScriptRandom({row.r});
    const int item = WeekdayChallengeEvent::GetRewardItemType();
    EXPECT_EQ(item, row.item) << row.r;
    EXPECT_EQ(QuestHelper::GetItemId(item), row.id) << row.r;
  }
}

TEST_F(WeekdayChallengeTest, EachLevelSetPaysItsCoinsWithOneBooster) {
  for (int set = 0; set < 3; ++set) {
    PlayerPrefs::SetString(kRecord, "2024/44/0/" + std::to_string(set) + "/12/0,15,2/1,0,2/0,1,2/2,16,2/1,7,2");
    EXPECT_EQ(ChallengeHelper::GetWeekdaysReward(), (std::array<int, 2>{20 + 10 * set, 12})) << set;
  }
  LogCapture logs;
  PlayerPrefs::SetString(kRecord, "2024/44/0");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysReward(), (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(logs.Contains(LogType::Exception, "GetWeekdaysReward_data_error_:_2024/44/0"));
}

// Set 1 draws slots 1 and 3 from bucket 2, and the draws for slot 3 keep hitting the level slot 1 took.
TEST_F(WeekdayChallengeTest, TwoSlotsOfOneBucketNeverGetTheSameLevel) {
  UnlockUpTo(130);  // set 0 or 1; bucket 2 holds 26 levels
  std::vector<uint32_t> draws = {1, 0, 0, 4, 2};  // set 1, rainbow, slot 0, slot 1 (level 21), slot 2
  for (int i = 0; i < 20; ++i) draws.push_back(4);  // slot 3 keeps drawing level 21
  ScriptRandom(draws);
  ChallengeHelper::Init();
  const std::vector<std::string> slots = Slots();
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots[1], "22:0");
  EXPECT_NE(slots[3], "22:0");
  EXPECT_EQ(ChallengeHelper::GetDifficultyIndex(), 1);
}

// Only five graded levels among those cleared (one in bucket 1, two in bucket 2, one each in 3 and 5), and
// every draw answers 0: set 0 asks two levels of bucket 1 and two of bucket 3.
TEST_F(WeekdayChallengeTest, AThinBucketLendsItsSlotsToItsNeighboursAndTheDrawEnds) {
  UseData(10, [](int n) {
    const int grades[] = {1, 2, 2, 3, 5};
    return n < 5 ? grades[n] : 0;
  });
  UnlockUpTo(61);
  engine::Random::SetSource([] { return 0u; });
  ChallengeHelper::Init();
  EXPECT_TRUE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_EQ(ChallengeHelper::GetLevelIndices(), "1/2/3/4/5");
  EXPECT_EQ(Stored(kRecord), "2024/44/0/0/8/0,0,0/0,1,0/0,2,0/0,3,0/0,4,0");
}

TEST_F(WeekdayChallengeTest, TooFewClearedLevelsMeanNoChallengeThisWeek) {
  UseData(10, [](int n) { return n < 4 ? n % 3 + 1 : 0; });
  UnlockUpTo(61);
  engine::Random::SetSource([] { return 0u; });
  LogCapture logs;
  ChallengeHelper::Init();
  EXPECT_FALSE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_TRUE(ChallengeHelper::GetWeekdaysLevels().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(kRecord));
  EXPECT_TRUE(logs.Contains(LogType::Exception, "GetWeekdaysLevels.levelCount_is_4"));
}

}  // namespace
