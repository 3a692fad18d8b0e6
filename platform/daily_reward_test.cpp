/*
 * Drives the calendar through the player prefs and a clock the tests control. A table covers which
 * day is due for each kind of calendar, and two further tests cover marking with and without a
 * wallet payment. The helpers write the stored keys directly, so a row can start from a state that
 * would otherwise take days of claims to reach.
 */
#include "platform/daily_reward.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/coinwarden_context.h"
#include "platform/platform_test_fixture.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::WallClock;
using TIME_TYPE = DailyReward::TIME_TYPE;

// The fixture's clock: 2024-03-05 10:20:30, local time = UTC.
class DailyRewardTest : public testing::PlatformTest {
 protected:
  // Stores a claim time the given span before the fixture's current time, in the form DailyReward
  // itself parses.
  static void Claimed(TimeSpan ago) {
    PlayerPrefs::SetString(DailyReward::dateTimeKey,
                           (WallClock::Now() - ago).ToString(std::string(DailyReward::dateTimeForm)));
  }
  // Spells the key out instead of using dayKeyPrefix, so a changed prefix, which would orphan
  // stored calendars, fails here. A range of 1 to 0 writes nothing.
  static void Received(int from, int to) {
    for (int d = from; d <= to; ++d) PlayerPrefs::SetInt("HollyfenDailyReward" + std::to_string(d), 1);
  }
  // Shows the week as one digit per day, day 1 first: days 1 to 3 received read as 1110000.
  static std::string Days() {
    std::string s;
    for (int d = 1; d <= 7; ++d) s += DailyReward::HasRecivedReward(d) ? '1' : '0';
    return s;
  }
  engine::LogCapture quiet_;
};

TEST_F(DailyRewardTest, DueDayForEachKindOfCalendar) {
  struct Row {
    const char* what;
    bool progressive;
    bool repeat;
    TIME_TYPE timeType;
    int received;                    // days 1..received are marked
    std::optional<TimeSpan> claimed;  // how long ago; none for no claim time
    bool due;
    int day;      // asked only when due
    const char* daysAfter;
  };
  // With four arguments the first is days, with three it is hours, so d3h1 is 3 days and 1 hour.
  const TimeSpan h26(26, 0, 0), h23(23, 0, 0), d3h1(3, 1, 0, 0);
  // The two DAY_1 rows lie on either side of midnight: 10 h before 10:20:30 is 00:20:30 on the
  // same date, while 10 h 30 min before is 23:50:30 on the previous one. In the rows past the last
  // day the count gives 7 + 1 = 8, above the limit of 7, so the cycle is over.
  const Row rows[] = {
      {"fresh store", false, false, TIME_TYPE::HOUR_24, 0, std::nullopt, true, 1, "0000000"},
      {"fresh store, progressive", true, false, TIME_TYPE::HOUR_24, 0, std::nullopt, true, 1, "0000000"},
      {"26 h after day 3", false, false, TIME_TYPE::HOUR_24, 3, h26, true, 4, "1110000"},
      {"26 h after day 3, progressive", true, false, TIME_TYPE::HOUR_24, 3, h26, true, 4, "1110000"},
      {"23 h after day 3", false, false, TIME_TYPE::HOUR_24, 3, h23, false, 0, "1110000"},
      {"days passed are counted", false, false, TIME_TYPE::HOUR_24, 2, d3h1, true, 5, "1100000"},
      {"a new date, progressive", true, false, TIME_TYPE::DAY_1, 3, TimeSpan(10, 30, 0), true, 4, "1110000"},
      {"the same date", true, false, TIME_TYPE::DAY_1, 3, TimeSpan(10, 0, 0), false, 0, "1110000"},
      {"all seven, no repeat", true, false, TIME_TYPE::HOUR_24, 7, h26, true, -1, "1111111"},
      {"past the last day, no repeat", false, false, TIME_TYPE::HOUR_24, 7, h26, true, -1, "1111111"},
      {"all seven, repeat", true, true, TIME_TYPE::HOUR_24, 7, h26, true, 1, "0000000"},
      {"past the last day, repeat", false, true, TIME_TYPE::HOUR_24, 7, h26, true, 1, "0000000"},
  };
  for (const Row& row : rows) {
    // Flags and claim time would otherwise carry over from the row before.
    PlayerPrefs::DeleteAll();
    DailyReward::isProgressive = row.progressive;
    DailyReward::isRepeatDailyReward = row.repeat;
    DailyReward::timeType = row.timeType;
    Received(1, row.received);
    if (row.claimed) Claimed(*row.claimed);
    EXPECT_EQ(DailyReward::IsRewardDay(), row.due) << row.what;
    // GetRewardDay asserts that a reward is due, so it is not asked in the other rows.
    if (row.due) {
      EXPECT_EQ(DailyReward::GetRewardDay(), row.day) << row.what;
    }
    // Read after GetRewardDay on purpose, since that call clears the flags of a repeating calendar
    // whose cycle is over.
    EXPECT_EQ(Days(), row.daysAfter) << row.what;
  }

  PlayerPrefs::DeleteAll();
  // A claim time that does not fit the stored form must count as no claim at all, not block the
  // calendar.
  PlayerPrefs::SetString(DailyReward::dateTimeKey, "yesterday");
  DailyReward::isProgressive = false;
  EXPECT_TRUE(DailyReward::IsRewardDay());
  EXPECT_EQ(DailyReward::GetRewardDay(), 1);
}

// Follows two claims and a reset, checking flags and claim time after each step, so a refused
// claim is seen to change no flag.
TEST_F(DailyRewardTest, MarkingStoresTheDayAndTheLocalClaimTimeOnceADay) {
  EXPECT_TRUE(DailyReward::MarkTodayReward());
  EXPECT_EQ(PlayerPrefs::GetString(DailyReward::dateTimeKey), "2024/03/05 10:20:30");
  EXPECT_EQ(Days(), "1000000");
  EXPECT_FALSE(DailyReward::IsRewardDay());
  EXPECT_FALSE(DailyReward::MarkTodayReward());  // a second claim the same day is refused
  EXPECT_EQ(Days(), "1000000");

  // 25 hours lie just past the 24 the default HOUR_24 setting asks for; the new claim time moves
  // by the same 25.
  WallClock::Advance(TimeSpan(25, 0, 0));
  EXPECT_TRUE(DailyReward::MarkTodayReward());
  EXPECT_EQ(PlayerPrefs::GetString(DailyReward::dateTimeKey), "2024/03/06 11:20:30");
  EXPECT_EQ(Days(), "1100000");

  // The reset touches only the day flags, so the claim time must read as before.
  DailyReward::ResetRewardDays();
  EXPECT_EQ(Days(), "0000000");
  EXPECT_EQ(PlayerPrefs::GetString(DailyReward::dateTimeKey), "2024/03/06 11:20:30");
}

TEST_F(DailyRewardTest, APaidClaimIsSavedWithItsMarkSoAKillKeepsBoth) {
  engine::Resources::RegisterTemplate("Module", [](engine::GameObject& root) {
    // Filled in the template builder because the wallet is built from this list when the component
    // wakes; the coin starts at 100.
    root.AddComponent<CoinwardenContext>()->inventoryItems = {{"coin", "Coin", 100, true, false}};
  });
  engine::GameObject::Instantiate("Module");

  EXPECT_TRUE(DailyReward::MarkTodayReward("coin", 30));
  EXPECT_FALSE(DailyReward::MarkTodayReward("coin", 30));  // not due again: nothing paid
  // 100 to start with plus a single payment of 30; a second payment would show as 160.
  EXPECT_EQ(Wallet::GetItemCount("coin"), 130);
  // The test never saves by itself, so what is read after this must come from the save inside
  // MarkTodayReward.
  NextRun(false);
  EXPECT_EQ(Days(), "1000000");
  EXPECT_EQ(PlayerPrefs::GetString(DailyReward::dateTimeKey), "2024/03/05 10:20:30");
  EXPECT_EQ(PlayerPrefs::GetString(WalletInstance::recordKey), "[\"coin\", 130]");

  // Without a wallet there is nowhere to pay, so the day stays due.
  WallClock::Advance(TimeSpan(25, 0, 0));
  // The reward is due after 25 hours, so this refusal comes from the wallet check, which runs
  // before anything is marked.
  EXPECT_FALSE(DailyReward::MarkTodayReward("coin", 30));
  EXPECT_EQ(Days(), "1000000");
  EXPECT_TRUE(DailyReward::IsRewardDay());
}

}  // namespace
}  // namespace Hollyfen
