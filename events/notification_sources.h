#pragma once
// Where the notification schedule reads the state of the features it reminds of, one function per
// feature. The daily reward, the lucky spin and the timed offers are read from their stored keys and the
// player record, as those features store them; the live events through their fronts.
//
// The two live-event calendars are computed from the week anchor at the time of asking (not the fronts'
// anchor of their last start), so a schedule rebuilt in a later week (a game left in the background) uses
// that week's windows; so is the weekend quest's progress.

#include <optional>

#include "engine/date_time.h"

class NotificationSources {
 public:
  // The player wants notices (the player record's `notice`); true without a player record.
  static bool IsNoticeOn();

  // Daily reward: the time the daily popup last opened ("REWARD_TIME"); none when "NONE" or unreadable.
  static std::optional<engine::DateTime> GetRewardTime();
  // Lucky spin: the next spin time ("SPIN_REWARD_TIME"); none when "NONE" or unreadable.
  static std::optional<engine::DateTime> GetSpinRewardTime();
  // Special offer: its end while it has been offered and not bought; the earliest time when the stored
  // end cannot be read; none otherwise.
  static std::optional<engine::DateTime> GetSpecialOfferEnd();
  // Holiday pack: its popup has opened and the pack is not bought (which holiday runs is the director's).
  static bool IsHolidayPackUnbought();

  // Weekend quest: the week anchor, today at 00:00 on a Saturday, else the latest Saturday at 00:00.
  static engine::DateTime GetThisSaturday();
  // Saturday 07:00 and Monday 19:00 of the anchor's weekend.
  static engine::DateTime GetWeekendStartDate();
  static engine::DateTime GetWeekendEndDate();
  // This week's progress has completed every stage of this week's quest set.
  static bool IsGetWeekendQuestAllReward();

  // Weekday challenge: Tuesday 06:00 after the anchor, and the Saturday 00:00 after it.
  static engine::DateTime GetWeekdaysStartDate();
  static engine::DateTime GetWeekdaysEndDate();
  // This week's challenge reward has been taken (a record of another week holds nothing of this one).
  static bool IsGetWeekdaysQuestReward();
};
