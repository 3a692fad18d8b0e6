#pragma once
// Short English texts for how far a moment or a span lies from now ("3 Hours Ago", "45 Min from Now"),
// and the start of a week.

#include <string>

#include "engine/date_time.h"

namespace Hollyfen {

class DateTimeHelper {
 public:
  // Seconds; a month counts 30 days.
  static constexpr int SECOND = 1;
  static constexpr int MINUTE = 60 * SECOND;
  static constexpr int HOUR = 60 * MINUTE;
  static constexpr int DAY = 24 * HOUR;
  static constexpr int MONTH = 30 * DAY;

  // dateTime is a universal-time moment, measured against the current universal time.
  static std::string GetFriendlyRelativeTime(engine::DateTime dateTime);
  // input is a local-time moment, measured against the current local time.
  static std::string ToRelativeDate(engine::DateTime input);
  // A positive span lies in the past.
  static std::string ToRelativeDate(engine::TimeSpan oSpan);
  // Midnight of the latest day on or before dt that falls on startOfWeek.
  static engine::DateTime StartOfWeek(engine::DateTime dt, engine::DayOfWeek startOfWeek);
};

}  // namespace Hollyfen
