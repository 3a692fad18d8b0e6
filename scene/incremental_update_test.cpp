// Staged roll-out: the activation day chosen on the first question, on the local calendar.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "engine/test_support.h"
#include "scene/incremental_update.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Nine hours east of UTC, at 20:00 UTC on 5 March: the local date (6 March) is a day ahead.
class IncrementalUpdateTest : public engine::testing::EngineTest {
 protected:
  // The fixed clock makes the local time 05:00 on 6 March, the time of day that the stored dates
  // below carry. The base set-up runs first, so the clock is set on an engine that is already
  // prepared.
  void SetUp() override {
    EngineTest::SetUp();
    engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(9, 0, 0));
    engine::WallClock::SetUtcNow(DateTime(2024, 3, 5, 20, 0, 0, 0, DateTimeKind::Utc));
  }
  // Puts back the system clock and the normal offset before the base tear-down, so the fixed time
  // does not reach later tests.
  void TearDown() override {
    engine::WallClock::UseSystemClock();
    engine::WallClock::SetFixedUtcOffset(std::nullopt);
    EngineTest::TearDown();
  }
  static void Device(const std::string& adid) { engine::PlayerPrefs::SetString("DeviceUniqueId", adid); }
};

TEST_F(IncrementalUpdateTest, SeedIsTheAsciiByteSumOfTheAdvertisingId) {
  struct Row {
    std::string adid;
    int index, seed;
  };
  // "abc" sums to 97 + 98 + 99 = 294, which is 42 * 7 and leaves 0; "abd" is 295 and leaves 1. The
  // two-byte character counts once, through its lead byte C3, while A9 is skipped; the lead byte
  // F0 counts twice.
  const std::vector<Row> rows = {
      {"abc", 0, 294}, {"abc", 7, 0}, {"abd", 7, 1}, {"abc", -1, 0}, {"a\xC3\xA9", 0, 97 + 63},
      {"a\xF0\x9F\x98\x80", 0, 97 + 2 * 63},
  };
  for (const Row& row : rows) {
    engine::Engine::Reset();
    Device(row.adid);
    EXPECT_EQ(IncrementalUpdate::GetSeedIdx(row.index), row.seed) << row.adid << " " << row.index;
  }
}

TEST_F(IncrementalUpdateTest, TheActivationDayIsChosenOnceOnTheLocalCalendar) {
  struct Row {
    const char* what;
    std::optional<std::string> installed;  // stored as UTC
    int days;
    bool activeNow, activeTomorrow;
    std::string stored;  // local
  };
  // For seed 1 the activation is 6 March 05:00 plus one day, so the day difference is 1 now and 0
  // tomorrow. The last row has an old install date, so only the check on `days` keeps it from a
  // delay: GetSeedIdx(0) would return the whole sum, 295.
  const std::vector<Row> rows = {
      {"never installed", std::nullopt, 7, true, true, "2024/03/06 05:00:00"},
      // 18:00 UTC on 5 March is 03:00 on 6 March here: installed today.
      {"installed today", "2024/03/05 18:00:00", 7, true, true, "2024/03/06 05:00:00"},
      {"installed before, seed 1", "2024/01/01 00:00:00", 7, false, true, "2024/03/07 05:00:00"},
      {"a roll-out over no days", "2024/01/01 00:00:00", 0, true, true, "2024/03/06 05:00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share the key "feature", and a date left from the row before would be read instead
    // of a new one being chosen. The clock, the device id and the install date are therefore set
    // after the reset.
    engine::Engine::Reset();
    engine::WallClock::SetUtcNow(DateTime(2024, 3, 5, 20, 0, 0, 0, DateTimeKind::Utc));
    Device("abd");  // seed 1 over 7 days
    if (row.installed) engine::PlayerPrefs::SetString("installed", *row.installed);
    EXPECT_EQ(IncrementalUpdate::IsActive("feature", row.days), row.activeNow);
    EXPECT_EQ(engine::PlayerPrefs::GetString("feature"), row.stored);
    // One day on, local time is 05:00 on 7 March. The stored text must stay the same, since the
    // second call finds the key and only compares dates.
    engine::WallClock::SetUtcNow(DateTime(2024, 3, 6, 20, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(IncrementalUpdate::IsActive("feature", row.days), row.activeTomorrow);
    EXPECT_EQ(engine::PlayerPrefs::GetString("feature"), row.stored);  // chosen once
  }
}

}  // namespace
