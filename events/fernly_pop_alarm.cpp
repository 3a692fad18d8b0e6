/*
 * Rebuilds the game's scheduled reminders from its current state. RegisterAlarm wipes the schedule
 * and then runs one method per kind of reminder, which asks NotificationSources or Director
 * whether it applies and when, and hands text and time to Alarm. Each of those methods checks the
 * notice switch itself, so the ones hooked singly obey it too. Keys are a stem, often with a
 * number, and AllKeys lists them again for deletion, so a new key has to be added in both places.
 */
#include "events/fernly_pop_alarm.h"

#include <array>

#include "engine/player_prefs.h"
#include "engine/random.h"
#include "events/alarm.h"
#include "events/notification_sources.h"
#include "platform/debugger.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/notification_hooks.h"

using engine::DateTime;
using engine::TimeSpan;
using Hollyfen::Alarm;

namespace {

// Keys of the schedule: a stem, and for the rows of several reminders a number after it.
constexpr std::string_view kDailyKey = "DailyAlarm";
constexpr std::string_view kDailyRewardKey = "DailyRewardAlarm";
constexpr std::string_view kSpinKey = "SpinAlarm";
constexpr std::string_view kSpecialOfferKey = "SpecialOfferAlarm";  // 1: a day left, 2: an hour left
constexpr std::string_view kHolidayPackKey = "HolidayPackAlarm";    // 1, 2: Christmas; 3, 4: Valentine
constexpr std::string_view kQuestKey = "QuestAlarm";
constexpr std::string_view kChallengeKey = "ChallengeAlarm";
// The live-event reminders: this week's and the next week's, as days after the week's base.
constexpr std::array<int, 2> kQuestThisWeek = {0, 1};
// The number serves both as the day offset and as the key's suffix; next week's are 7 higher, so
// the two weeks never share a key.
constexpr std::array<int, 2> kQuestNextWeek = {7, 8};
constexpr std::array<int, 4> kChallengeThisWeek = {0, 1, 2, 3};
constexpr std::array<int, 4> kChallengeNextWeek = {7, 8, 9, 10};
// A challenge reminder k fires k + 3 days after the base: Tuesday to Friday.
constexpr int kChallengeDayOffset = 3;
// The base of the live-event reminders: 13:00 on the week's anchor Saturday.
constexpr TimeSpan kEventAlarmTime(13, 0, 0);

// Texts by string-table key.
constexpr std::string_view kTitleText = "noti_title";
constexpr std::array<std::string_view, 5> kDailyTexts = {"noti_daily_1", "noti_daily_2", "noti_daily_3", "noti_daily_4",
                                                         "noti_daily_5"};
constexpr std::string_view kDailyRewardText = "noti_daily_reward";
constexpr std::string_view kSpinText = "noti_spin";
constexpr std::string_view kOfferDayText = "noti_offer_day";
constexpr std::string_view kOfferHourText = "noti_offer_hour";
constexpr std::string_view kHolidayDayText = "noti_holiday_day";
constexpr std::string_view kHolidayHourText = "noti_holiday_hour";
constexpr std::array<std::string_view, 3> kQuestTexts = {"noti_quest_1", "noti_quest_2", "noti_quest_3"};
constexpr std::array<std::string_view, 3> kChallengeTexts = {"noti_challenge_1", "noti_challenge_2",
                                                             "noti_challenge_3"};

DateTime Now() { return engine::WallClock::Now(); }

std::string Key(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

template <size_t N>
std::string Drawn(const std::array<std::string_view, N>& texts) {
  // Needs a Range that leaves out its upper bound, since index N lies past the end. Each call
  // draws anew, so reminders of one kind can differ in text.
  return Locale::GetString(texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))]);
}

void PutText(std::string_view key, const std::string& text, DateTime time) {
  // The title, like the text, is resolved while scheduling, so a reminder keeps the language of
  // that moment until it is registered again.
  Alarm::Register(key, Locale::GetString(kTitleText), text, time, false);
}
void Put(std::string_view key, std::string_view textKey, DateTime time) { PutText(key, Locale::GetString(textKey), time); }

DateTime DaysAfter(DateTime from, int days) { return from + TimeSpan(days, 0, 0, 0); }

// Moves with the current week's Saturday, so the live-event methods read it afresh on each run.
DateTime EventBase() { return NotificationSources::GetThisSaturday() + kEventAlarmTime; }

// A day before the end when at least 24 whole hours are left, an hour before it when at least one is.
void RegisterEndReminders(DateTime end, std::string_view dayKey, std::string_view dayText, std::string_view hourKey,
                          std::string_view hourText) {
  const double hoursLeft = (end - Now()).TotalHours();
  // With 24.5 hours left this is 24 and both reminders are set; with 23.9 only the hour one; with
  // 0.9, or once the end has passed, neither. A reminder set here is thus never due before now.
  const long long wholeHoursLeft = static_cast<long long>(hoursLeft);  // toward zero
  if (wholeHoursLeft >= 24) Put(dayKey, dayText, end - TimeSpan(1, 0, 0, 0));
  if (wholeHoursLeft >= 1) Put(hourKey, hourText, end - TimeSpan(1, 0, 0));
}

}  // namespace

void FernlyPopAlarm::RegisterAlarm() {
  // Clearing first drops reminders whose reason has gone, such as an offer since bought or
  // expired, because the methods below only ever add.
  AllUnRegister();
  RegisterDailyAlarm();
  RegisterRewardDailyAlarm();
  RegisterSpinAlarm();
  RegisterSpecialOfferAlarm();
  RegisterXmasPackAlarm();
  RegisterValentinePackAlarm();
  RegisterQuestAlarm();
  RegisterChallengeAlarm();
  Hollyfen::Debugger::Log("FernlyPopAlarm : " + std::to_string(Alarm::AlarmCount()) + " notifications scheduled");
}

// Cancels through Alarm, then deletes the stored record of every key this class can use, and
// flushes once at the end.
void FernlyPopAlarm::AllUnRegister() {
  Alarm::AllUnregister();
  for (const std::string& key : AllKeys()) {
    const std::string record = std::string(Alarm::PREFIX) + key;
    if (engine::PlayerPrefs::HasKey(record)) engine::PlayerPrefs::DeleteKey(record);
  }
  engine::PlayerPrefs::Save();
}

void FernlyPopAlarm::RegisterDailyAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  // d = 0 is today, so the reminders cover today and the dailyAlarmDays - 1 days after it, each
  // with its own drawn text.
  for (int d = 0; d < dailyAlarmDays; ++d) PutText(Key(kDailyKey, d), Drawn(kDailyTexts), GetFireTickAfterDays(d));
}

void FernlyPopAlarm::RegisterRewardDailyAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  // No stored reward time means no reminder; otherwise it fires exactly 24 hours after that time.
  if (const std::optional<DateTime> opened = NotificationSources::GetRewardTime())
    Put(kDailyRewardKey, kDailyRewardText, DaysAfter(*opened, 1));
}

void FernlyPopAlarm::RegisterSpinAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  if (const std::optional<DateTime> next = NotificationSources::GetSpinRewardTime()) Put(kSpinKey, kSpinText, *next);
}

void FernlyPopAlarm::RegisterSpecialOfferAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  if (const std::optional<DateTime> end = NotificationSources::GetSpecialOfferEnd())
    RegisterEndReminders(*end, Key(kSpecialOfferKey, 1), kOfferDayText, Key(kSpecialOfferKey, 2), kOfferHourText);
}

void FernlyPopAlarm::RegisterXmasPackAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  if (Director::IsChristmas() && NotificationSources::IsHolidayPackUnbought())
    RegisterEndReminders(Director::GetChristmasEndDate(), Key(kHolidayPackKey, 1), kHolidayDayText,
                         Key(kHolidayPackKey, 2), kHolidayHourText);
}

// Uses the suffixes 3 and 4, because 1 and 2 under the same stem belong to the Christmas pack.
void FernlyPopAlarm::RegisterValentinePackAlarm() {
  if (!NotificationSources::IsNoticeOn()) return;
  if (Director::IsValentine() && NotificationSources::IsHolidayPackUnbought())
    RegisterEndReminders(Director::GetValentineEndDate(), Key(kHolidayPackKey, 3), kHolidayDayText,
                         Key(kHolidayPackKey, 4), kHolidayHourText);
}

void FernlyPopAlarm::RegisterQuestAlarm() {
  // The last level must be above the quest's limit, whereas the challenge below already accepts a
  // level equal to its own.
  if (!NotificationSources::IsNoticeOn() || Director::GetLastLevelNumber() <= questAlarmLevelAbove) return;
  const DateTime now = Now();
  const DateTime base = EventBase();
  const bool open = NotificationSources::GetWeekendStartDate() <= now && now < NotificationSources::GetWeekendEndDate();
  if (open && !NotificationSources::IsGetWeekendQuestAllReward()) {
    // Skips reminders already past: on Sunday at 10:00, Saturday's 13:00 (i = 0) is left out and
    // Sunday's 13:00 (i = 1) is set.
    for (int i : kQuestThisWeek)
      if (DaysAfter(base, i) > now) PutText(Key(kQuestKey, i), Drawn(kQuestTexts), DaysAfter(base, i));
  }
  // Set whether or not this week's quest is open or finished, so next weekend is announced even if
  // the game is not started again before it.
  for (int j : kQuestNextWeek) PutText(Key(kQuestKey, j), Drawn(kQuestTexts), DaysAfter(base, j));
}

// Before the weekdays start, all four of this week's reminders are set and none of next week's.
// During them, those still to come are set, plus next week's. After their end, nothing is set.
void FernlyPopAlarm::RegisterChallengeAlarm() {
  if (!NotificationSources::IsNoticeOn() || Director::GetLastLevelNumber() < challengeAlarmLevel) return;
  const DateTime now = Now();
  const DateTime base = EventBase();
  // The key keeps k while the date adds the offset: k = 0 fires on Tuesday, three days after the
  // Saturday base, and k = 7 on the Tuesday after.
  auto put = [&](int k) { PutText(Key(kChallengeKey, k), Drawn(kChallengeTexts), DaysAfter(base, k + kChallengeDayOffset)); };
  if (now < NotificationSources::GetWeekdaysStartDate()) {
    for (int k : kChallengeThisWeek) put(k);
  } else if (now < NotificationSources::GetWeekdaysEndDate()) {
    // Once the reward has been taken, the rest of this week is left out and only next week's
    // reminders follow.
    if (!NotificationSources::IsGetWeekdaysQuestReward()) {
      for (int i : kChallengeThisWeek)
        if (DaysAfter(base, i + kChallengeDayOffset) > now) put(i);
    }
    for (int j : kChallengeNextWeek) put(j);
  }
}

DateTime FernlyPopAlarm::GetFireTickAfterDays(int days) {
  // Date() drops the time of day, so the reminder falls at dailyAlarmHour whatever the time of
  // scheduling.
  return DaysAfter(Now().Date(), days) + TimeSpan(dailyAlarmHour, 0, 0);
}

// Must cover every key the register methods can produce, since a record whose key is absent here
// would survive AllUnRegister. The loops use the same day arrays and dailyAlarmDays, but the
// suffix counts 2 and 4 are written out by hand.
std::vector<std::string> FernlyPopAlarm::AllKeys() {
  std::vector<std::string> keys;
  for (int d = 0; d < dailyAlarmDays; ++d) keys.push_back(Key(kDailyKey, d));
  keys.emplace_back(kDailyRewardKey);
  keys.emplace_back(kSpinKey);
  for (int n = 1; n <= 2; ++n) keys.push_back(Key(kSpecialOfferKey, n));
  for (int n = 1; n <= 4; ++n) keys.push_back(Key(kHolidayPackKey, n));
  for (int i : kQuestThisWeek) keys.push_back(Key(kQuestKey, i));
  for (int j : kQuestNextWeek) keys.push_back(Key(kQuestKey, j));
  for (int k : kChallengeThisWeek) keys.push_back(Key(kChallengeKey, k));
  for (int j : kChallengeNextWeek) keys.push_back(Key(kChallengeKey, j));
  return keys;
}

void FernlyPopAlarm::InstallHooks() {
  // Hands the scene code plain function pointers. Besides the full rebuild, only the spin and
  // special offer reminders can be registered singly through them.
  NotificationHooks::Install({.initScheduler = &Alarm::Init,
                              .registerAlarm = &FernlyPopAlarm::RegisterAlarm,
                              .allUnRegister = &FernlyPopAlarm::AllUnRegister,
                              .registerSpinAlarm = &FernlyPopAlarm::RegisterSpinAlarm,
                              .registerSpecialOfferAlarm = &FernlyPopAlarm::RegisterSpecialOfferAlarm});
}
