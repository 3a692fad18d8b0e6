#pragma once
// A generic daily-reward calendar of up to seven days kept in the store: whether a reward is due,
// which day of the cycle it is, and marking it received. Progressive calendars give the first day not
// yet received; the others count the days passed since the last claim.

#include <string>
#include <string_view>

namespace Hollyfen {

class DailyReward {
 public:
  enum class TIME_TYPE { HOUR_24 = 0, DAY_1 = 1 };

  static constexpr std::string_view dayKeyPrefix = "HollyfenDailyReward";    // + day: 1 when received
  static constexpr std::string_view dateTimeKey = "HollyfenDailyRewardDateTime";  // local claim time
  static constexpr std::string_view dateTimeForm = "yyyy/MM/dd HH:mm:ss";

  // Fixed for a run.
  static inline int limit = 7;
  static inline bool isProgressive = false;
  static inline bool isRepeatDailyReward = false;
  static inline TIME_TYPE timeType = TIME_TYPE::HOUR_24;

  // Due when no readable claim time is stored; else a day after the claim (HOUR_24) or on another
  // calendar date (DAY_1).
  static bool IsRewardDay();
  // The day of the cycle that is due, -1 for none; asserts that a reward is due. A repeating calendar
  // whose cycle is over starts again at day 1 (and clears its days).
  static int GetRewardDay();
  static bool HasRecivedReward(int day);
  // Marks the due day and now as the claim time, in one save. False, with nothing stored, when no
  // reward is due.
  static bool MarkTodayReward();
  // The same with the day's reward gained into the wallet, saved in that same write so a kill can
  // neither pay twice nor lose it. False, nothing stored or paid, when no reward is due or there is
  // no wallet.
  static bool MarkTodayReward(std::string_view itemId, int count);
  // Every day of the cycle back to not received; the claim time stays.
  static void ResetRewardDays();

  static void ResetForTests();

 private:
  static std::string DayKey(int day);
  static bool Mark();
};

}  // namespace Hollyfen
