/*
 * Checks the relative-time texts and the week start against a clock set to a known moment. Each
 * test walks a table of inputs and expected texts, with values chosen near the limits where the
 * wording changes. The offset between local and universal time is set to nine hours, so a text
 * measured against the wrong one would come out visibly different.
 */
#include "platform/date_time_helper.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

class DateTimeHelperTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Noon universal time becomes 21:00 local time, which a later test checks before relying on
    // it.
    engine::WallClock::SetFixedUtcOffset(TimeSpan(9, 0, 0));
    engine::WallClock::SetUtcNow(now);
  }
  void TearDown() override {
    // The clock is shared state, so a fixed time must not leak into the tests that follow.
    engine::WallClock::UseSystemClock();
    EngineTest::TearDown();
  }
  // A member of the fixture, so it is initialised before SetUp hands it to the clock.
  const DateTime now{2024, 3, 15, 12, 0, 0, 0, DateTimeKind::Utc};
};

TEST_F(DateTimeHelperTest, FriendlyRelativeTimeAgainstUniversalNow) {
  struct Row {
    double secondsAgo;  // negative: in the future
    const char* text;
  };
  constexpr double kMin = 60, kHour = 3600, kDay = 86400;
  // Limits are exclusive: exactly 60 seconds is already "A Minute Ago" and exactly 45 minutes "An
  // Hour Ago". Units are cut, not rounded, so 5 h 59 min stays at 5 hours. The row with 0 needs
  // equal ticks, which only a set clock can give.
  const Row rows[] = {
      {0, "Right Now!"},
      {1, "One Second Ago"},
      {30, "30 Seconds Ago"},
      {-1, "in one second"},
      {-30, "in 30 seconds"},
      {60, "A Minute Ago"},
      {90, "A Minute Ago"},
      {-90, "In A Minute"},
      {10 * kMin + 20, "10 Minutes Ago"},
      {-10 * kMin, "In 10 Minutes"},
      {45 * kMin, "An Hour Ago"},
      {-80 * kMin, "In An Hour"},
      {5 * kHour + 59 * kMin, "5 Hours Ago"},
      {-(3 * kHour + 10 * kMin), "In 3 Hours"},
      {30 * kHour, "Yesterday"},
      {-30 * kHour, "Tomorrow"},
      {5 * kDay + kHour, "5 Days Ago"},
      {-5 * kDay, "In 5 Days"},
      {40 * kDay, "One Month Ago"},
      {-40 * kDay, "In One Month"},
      {70 * kDay, "2 Months Ago"},
      {-70 * kDay, "In 2 Months"},
      {400 * kDay, "One Year Ago"},
      {-400 * kDay, "In One Year"},
      {800 * kDay, "2 Years Ago"},
      {-800 * kDay, "In 2 Years"},
  };
  // The sign is turned round because a positive secondsAgo must give a moment before now.
  for (const Row& row : rows)
    EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(now.AddSeconds(-row.secondsAgo)), row.text) << row.secondsAgo;
}

TEST_F(DateTimeHelperTest, RelativeDateOfASpanInMinutes) {
  struct Row {
    double minutes;  // negative: in the future
    const char* text;
  };
  // 2000 minutes is under two days and so "1 Day". Longer units are cut: 100 days / 30 gives 3
  // months and 1000 days / 365 gives 2 years.
  const Row rows[] = {
      {0.5, "Seconds"},
      {1, "1 Min"},
      {2.5, "2 Min"},  // halves go to the even neighbour
      {3.5, "4 Min"},
      {-30, "30 Min from Now"},
      {60, "1 Hr"},
      {100, "2 Hrs"},
      {150, "2 Hrs"},
      {210, "4 Hrs"},
      {2000, "1 Day"},
      {3 * 1440 + 600, "3 Days"},
      {50 * 1440, "a Month"},
      {100 * 1440, "3 Months"},
      {-100 * 1440, "3 Months from Now"},
      {400 * 1440, "a Year"},
      {1000 * 1440, "2 Years"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DateTimeHelper::ToRelativeDate(TimeSpan::FromMinutes(row.minutes)), row.text) << row.minutes;
}

TEST_F(DateTimeHelperTest, RelativeDateOfAMomentAgainstLocalNow) {
  DateTime localNow = engine::WallClock::Now();
  // Shows that the nine-hour offset is in effect; without it this test could not tell local from
  // universal time.
  EXPECT_EQ(localNow.Hour(), 21);
  EXPECT_EQ(DateTimeHelper::ToRelativeDate(localNow.AddMinutes(-100)), "2 Hrs");
  EXPECT_EQ(DateTimeHelper::ToRelativeDate(localNow.AddMinutes(30)), "30 Min from Now");
}

TEST_F(DateTimeHelperTest, StartOfWeekIsTheLatestMatchingDayAtMidnight) {
  // An afternoon time, so the expected midnights also prove that the time of day is dropped.
  const DateTime wednesday(2024, 1, 10, 15, 30, 0);
  struct Row {
    DayOfWeek start;
    DateTime expected;
  };
  // The four starts cover a step back of 2 days, of none, of 6 after wrapping round the week, and
  // of 3.
  const Row rows[] = {
      {DayOfWeek::Monday, DateTime(2024, 1, 8)},
      {DayOfWeek::Wednesday, DateTime(2024, 1, 10)},
      {DayOfWeek::Thursday, DateTime(2024, 1, 4)},
      {DayOfWeek::Sunday, DateTime(2024, 1, 7)},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DateTimeHelper::StartOfWeek(wednesday, row.start).ToString(), row.expected.ToString())
        << static_cast<int>(row.start);
}

}  // namespace
}  // namespace Hollyfen
