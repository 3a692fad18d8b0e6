/*
 * Keeps the calendar in the player prefs as one flag per day plus the claim time; memory holds
 * only the settings. IsRewardDay decides from the claim time alone, GetRewardDay picks the day
 * from the flags, and Mark writes both. The two MarkTodayReward overloads add the save, the paid
 * one only after the wallet has gained the reward.
 */
#include "platform/daily_reward.h"

#include <optional>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// The comma expression makes registering the hook part of initialising this constant, so it
// happens once without a call.
const bool resetHooked = (engine::Engine::AddResetHook([] { DailyReward::ResetForTests(); }), true);

// No value means never claimed; stored text that cannot be parsed counts the same.
std::optional<DateTime> ClaimTime() {
  if (!PlayerPrefs::HasKey(DailyReward::dateTimeKey)) return std::nullopt;
  return DateTime::ParseExact(PlayerPrefs::GetString(DailyReward::dateTimeKey), DailyReward::dateTimeForm,
                              engine::DateTimeKind::Local);
}

// The cycle is over: a repeating calendar starts again at day 1, any other has no day left.
int CycleOver() {
  if (!DailyReward::isRepeatDailyReward) return -1;
  DailyReward::ResetRewardDays();
  return 1;
}

}  // namespace

std::string DailyReward::DayKey(int day) { return std::string(dayKeyPrefix) + std::to_string(day); }

bool DailyReward::IsRewardDay() {
  (void)resetHooked;
  const std::optional<DateTime> claim = ClaimTime();
  if (!claim) return true;
  const DateTime now = engine::WallClock::Now();
  // Strictly more than a day must pass: a claim at 10:20:30 is still not due at 10:20:30 the next
  // day.
  if (timeType == TIME_TYPE::HOUR_24) return claim->AddDays(1) < now;
  return claim->Date() != now.Date();
}

bool DailyReward::HasRecivedReward(int day) { return PlayerPrefs::GetInt(DayKey(day), 0) > 0; }

// Not a pure query: at the end of a repeating cycle CycleOver clears the flags and saves them.
int DailyReward::GetRewardDay() {
  Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
  if (isProgressive) {
    for (int day = 1; day <= limit; ++day)
      if (PlayerPrefs::GetInt(DayKey(day), 0) == 0) return day;
    return CycleOver();
  }
  const std::optional<DateTime> claim = ClaimTime();
  if (!claim) return 1;
  int highest = -1;
  for (int day = 1; day <= limit; ++day)
    if (PlayerPrefs::GetInt(DayKey(day), 0) >= 1) highest = day;
  // Missed days are skipped, not made up: with days 1 and 2 received and a claim 3 days 1 hour
  // ago, 2 + 3 gives day 5.
  const int day = highest + (engine::WallClock::Now() - *claim).Days();
  return day <= limit ? day : CycleOver();
}

bool DailyReward::Mark() {
  // The assertion in GetRewardDay would let a second claim through on the same day.
  if (!IsRewardDay()) return false;
  const int day = GetRewardDay();
  // GetRewardDay gives -1 for a finished calendar that does not repeat; that must not become a
  // key.
  if (day < 1 || day > limit) return false;
  // Sets the flag and the time without flushing, so the paid overload can change the wallet before
  // the mark is saved.
  PlayerPrefs::SetInt(DayKey(day), 1);
  PlayerPrefs::SetString(dateTimeKey, engine::WallClock::Now().ToString(dateTimeForm));
  return true;
}

bool DailyReward::MarkTodayReward() { return Mark() && PlayerPrefs::Save(); }

bool DailyReward::MarkTodayReward(std::string_view itemId, int count) {
  // Checked before Mark, or the day would be used up with nothing paid.
  if (!Wallet::IsValid()) {
    Debugger::LogError("DailyReward.MarkTodayReward : no wallet to pay " + std::string(itemId) + " into");
    return false;
  }
  if (!Mark()) return false;
  Wallet::Gain(itemId, count, "daily");
  return Wallet::Save();  // flushes the marks with the wallet
}

void DailyReward::ResetRewardDays() {
  // Writes 0 instead of deleting the key; the readers treat both as not received.
  for (int day = 1; day <= limit; ++day) PlayerPrefs::SetInt(DayKey(day), 0);
  PlayerPrefs::Save();
}

void DailyReward::ResetForTests() {
  limit = 7;
  isProgressive = false;
  isRepeatDailyReward = false;
  timeType = TIME_TYPE::HOUR_24;
}

}  // namespace Hollyfen
