// The calendars of both live events: level gates, window bounds and the first-opening rule.

#include <string>

#include "events/live_events_test_fixture.h"
#include "events/weekday_challenge_event.h"
#include "events/weekend_quest_event.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using live_events_testing::LiveEventsTest;

enum class Event { Quest, Challenge };

bool IsShow(Event e) {
  return e == Event::Quest ? QuestHelper::IsShowWeekendQuest() : ChallengeHelper::IsShowWeekdaysQuest();
}

std::string_view FirstOpeningKey(Event e) {
  return e == Event::Quest ? WeekendQuestEvent::firstOpeningKey : WeekdayChallengeEvent::firstOpeningKey;
}

class LiveEventWindowsTest : public LiveEventsTest {};

// The week of the anchor Saturday 9 November 2024: the quest runs Saturday 07:00 to Monday 19:00, the
// challenge Tuesday 06:00 to Saturday 16 November 00:00, both ends excluded.
TEST_F(LiveEventWindowsTest, OneWindowTableForBothEvents) {
  struct Row {
    Event event;
    int lastLevel;
    DateTime now;
    bool open;
  };
  const Row rows[] = {
      {Event::Quest, 22, DateTime(2024, 11, 9, 12, 0, 0), false},
      {Event::Quest, 23, DateTime(2024, 11, 9, 12, 0, 0), true},
      {Event::Quest, 23, DateTime(2024, 11, 9, 6, 59, 59), false},
      {Event::Quest, 23, DateTime(2024, 11, 9, 7, 0, 0), true},
      {Event::Quest, 23, DateTime(2024, 11, 10, 23, 0, 0), true},
      {Event::Quest, 23, DateTime(2024, 11, 11, 18, 59, 59), true},
      {Event::Quest, 23, DateTime(2024, 11, 11, 19, 0, 0), false},
      {Event::Quest, 23, DateTime(2024, 11, 13, 12, 0, 0), false},
      {Event::Challenge, 60, DateTime(2024, 11, 13, 12, 0, 0), false},
      {Event::Challenge, 61, DateTime(2024, 11, 13, 12, 0, 0), true},
      {Event::Challenge, 61, DateTime(2024, 11, 11, 12, 0, 0), false},
      {Event::Challenge, 61, DateTime(2024, 11, 12, 5, 59, 59), false},
      {Event::Challenge, 61, DateTime(2024, 11, 12, 6, 0, 0), true},
      {Event::Challenge, 61, DateTime(2024, 11, 15, 23, 59, 59), true},
      {Event::Challenge, 61, DateTime(2024, 11, 16, 0, 0, 0), false},
  };
  PlayerPrefs::SetInt(WeekendQuestEvent::firstOpeningKey, 0);
  PlayerPrefs::SetInt(WeekdayChallengeEvent::firstOpeningKey, 0);
  for (const Row& row : rows) {
    UnlockUpTo(row.lastLevel);
    At(row.now);
    EXPECT_EQ(IsShow(row.event), row.open)
        << (row.event == Event::Quest ? "quest" : "challenge") << " level " << row.lastLevel << " at "
        << row.now.ToString();
  }
}

TEST_F(LiveEventWindowsTest, TheWindowsAreTheAnchorsAndAClosedLevelGateLeavesTheAnchorAlone) {
  UnlockUpTo(61);
  At(DateTime(2024, 11, 13, 12, 0, 0));
  QuestHelper::IsShowWeekendQuest();
  ChallengeHelper::IsShowWeekdaysQuest();
  EXPECT_EQ(QuestHelper::GetWeekendStartDate().ToString(), "2024/11/09 07:00:00");
  EXPECT_EQ(QuestHelper::GetWeekendEndDate().ToString(), "2024/11/11 19:00:00");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysStartDate().ToString(), "2024/11/12 06:00:00");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysEndDate().ToString(), "2024/11/16 00:00:00");

  // A week later, for a player below both gates, neither test moves its anchor.
  UnlockUpTo(20);
  At(DateTime(2024, 11, 20, 12, 0, 0));
  EXPECT_FALSE(QuestHelper::IsShowWeekendQuest());
  EXPECT_FALSE(ChallengeHelper::IsShowWeekdaysQuest());
  EXPECT_EQ(QuestHelper::GetWeekendEndDate().ToString(), "2024/11/11 19:00:00");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysEndDate().ToString(), "2024/11/16 00:00:00");
}

// The very first opening needs 15 whole hours left in the window; the key then turns 0 once, and from
// then on the window alone decides, even with a minute left.
TEST_F(LiveEventWindowsTest, TheFirstOpeningNeedsFifteenHoursLeftAndFlipsTheKeyOnce) {
  struct Row {
    Event event;
    DateTime tooLate;   // 14 h 59 min or less left
    DateTime inTime;    // 15 h left
    DateTime lastMinute;
  };
  const Row rows[] = {
      {Event::Quest, DateTime(2024, 11, 11, 5, 0, 0), DateTime(2024, 11, 11, 4, 0, 0),
       DateTime(2024, 11, 11, 18, 59, 0)},
      {Event::Challenge, DateTime(2024, 11, 15, 9, 1, 0), DateTime(2024, 11, 15, 9, 0, 0),
       DateTime(2024, 11, 15, 23, 59, 0)},
  };
  UnlockUpTo(61);
  for (const Row& row : rows) {
    const std::string_view key = FirstOpeningKey(row.event);
    At(row.tooLate);
    EXPECT_FALSE(IsShow(row.event)) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    At(row.inTime);
    EXPECT_TRUE(IsShow(row.event)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, 1), 0) << key;
    At(row.lastMinute);
    EXPECT_TRUE(IsShow(row.event)) << key;
  }
  // The key was flushed: the next start remembers the first opening.
  Restart();
  UnlockUpTo(61);
  At(DateTime(2024, 11, 22, 23, 59, 0));
  EXPECT_TRUE(ChallengeHelper::IsShowWeekdaysQuest());
}

}  // namespace
