#pragma once
// The game's schedule of local notifications: the daily come-back reminders, the daily reward, the
// lucky spin, the ends of the special offer and of the holiday packs, the weekend quest and the weekday
// challenge. It decides which reminders exist, their keys, fire times and texts, and registers them
// with the keyed scheduler. It holds no state: every rebuild starts from nothing and reads the game's
// state and the clock (device local time). Nothing is registered while the player has notices off.

#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

class FernlyPopAlarm {
 public:
  // Daily reminders: one for each of the next 31 days, at 19:00.
  static constexpr int dailyAlarmDays = 31;
  static constexpr int dailyAlarmHour = 19;
  // The quest reminders need a last unlocked level above this, the challenge reminders one of at least that.
  static constexpr int questAlarmLevelAbove = 22;
  static constexpr int challengeAlarmLevel = 60;

  // Everything cancelled, then every step below in table order.
  static void RegisterAlarm();
  // Every notification cancelled, and the scheduler's key record of every key of the schedule deleted,
  // so that the next registration of a key cannot cancel another key's new notification.
  static void AllUnRegister();

  static void RegisterDailyAlarm();
  static void RegisterRewardDailyAlarm();
  static void RegisterSpinAlarm();
  static void RegisterSpecialOfferAlarm();
  static void RegisterXmasPackAlarm();
  static void RegisterValentinePackAlarm();
  static void RegisterQuestAlarm();
  static void RegisterChallengeAlarm();

  // 19:00:00 on the date of now + days.
  static engine::DateTime GetFireTickAfterDays(int days);

  // Every key the schedule can register, in table order.
  static std::vector<std::string> AllKeys();

  // Fills the director's and the screens' notification hooks.
  static void InstallHooks();
};
