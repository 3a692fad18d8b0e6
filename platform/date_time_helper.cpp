/*
 * Turns a distance in time into a short text by testing upper limits from the smallest up and
 * taking the first the distance lies under. GetFriendlyRelativeTime works from universal time and
 * cuts its numbers down to whole units. ToRelativeDate takes the direction from the sign of the
 * span and rounds minutes and hours, while days and longer units are cut. StartOfWeek stands apart
 * and only steps back to a weekday.
 */
#include "platform/date_time_helper.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::TimeSpan;

std::string Num(int64_t n) { return std::to_string(n); }

// Halves go to the even neighbour, as the texts have always been rounded.
int64_t RoundHalfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// Replaces the first {0} only; a pattern without one comes back unchanged.
std::string Format(std::string_view pattern, int64_t n) {
  std::string out(pattern);
  auto pos = out.find("{0}");
  if (pos != std::string::npos) out.replace(pos, 3, Num(n));
  return out;
}

}  // namespace

std::string DateTimeHelper::GetFriendlyRelativeTime(DateTime dateTime) {
  DateTime now = engine::WallClock::UtcNow();
  if (now.Ticks() == dateTime.Ticks()) return "Right Now!";

  const bool past = now >= dateTime;
  // Subtracting the earlier moment from the later keeps the span positive, so the limits below
  // serve both directions.
  const TimeSpan span = past ? now - dateTime : dateTime - now;
  const double t = span.TotalSeconds();
  const int64_t days = span.Ticks() / TimeSpan::TicksPerDay;

  if (t < 1 * MINUTE) {
    // Below a minute the seconds part is the whole gap in full seconds, just as the minutes and
    // hours parts are under their own limits further down.
    if (span.Seconds() == 1) return past ? "One Second Ago" : "in one second";
    return past ? Num(span.Seconds()) + " Seconds Ago" : "in " + Num(span.Seconds()) + " seconds";
  }
  if (t < 2 * MINUTE) return past ? "A Minute Ago" : "In A Minute";
  if (t < 45 * MINUTE) return past ? Num(span.Minutes()) + " Minutes Ago" : "In " + Num(span.Minutes()) + " Minutes";
  if (t < 90 * MINUTE) return past ? "An Hour Ago" : "In An Hour";
  if (t < 24 * HOUR) return past ? Num(span.Hours()) + " Hours Ago" : "In " + Num(span.Hours()) + " Hours";
  if (t < 48 * HOUR) return past ? "Yesterday" : "Tomorrow";
  if (t < 30 * DAY) return past ? Num(days) + " Days Ago" : "In " + Num(days) + " Days";
  if (t < 12 * MONTH) {
    // 40 days give 40 / 30 = 1, 70 days give 2. The limit of 360 days keeps the result at 11 or
    // less.
    int64_t months = days / 30;
    if (months < 2) return past ? "One Month Ago" : "In One Month";
    return past ? Num(months) + " Months Ago" : "In " + Num(months) + " Months";
  }
  int64_t years = days / 365;
  // Years count 365 days but this branch starts at 360, so 360 to 364 days give 0; testing for
  // less than 2 covers them as one year.
  if (years < 2) return past ? "One Year Ago" : "In One Year";
  return past ? Num(years) + " Years Ago" : "In " + Num(years) + " Years";
}

std::string DateTimeHelper::ToRelativeDate(DateTime input) {
  return ToRelativeDate(engine::WallClock::Now() - input);
}

std::string DateTimeHelper::ToRelativeDate(TimeSpan oSpan) {
  double m = oSpan.TotalMinutes();
  std::string suffix;
  // The suffix alone carries the direction: a past span gets none, so "2 Hrs" means two hours ago.
  if (m < 0) {
    m = static_cast<double>(std::fabs(static_cast<float>(m)));
    suffix = " from Now";
  }
  const double absDays = std::fabs(oSpan.TotalDays());
  std::string text;
  // The limits are in minutes. Since 90 minutes is 1.5 hours and rounds to 2, the plural "Hrs"
  // never follows a 1. 150 minutes is 2.5 hours and gives 2, 210 is 3.5 and gives 4.
  if (m < 0.75) text = "Seconds";
  else if (m < 1.5) text = "1 Min";
  else if (m < 45) text = Format("{0} Min", RoundHalfEven(m));
  else if (m < 90) text = "1 Hr";
  else if (m < 1440) text = Format("{0} Hrs", RoundHalfEven(std::fabs(oSpan.TotalHours())));
  else if (m < 2880) text = "1 Day";
  else if (m < 43200) text = Format("{0} Days", static_cast<int64_t>(std::floor(absDays)));
  else if (m < 86400) text = "a Month";
  else if (m < 525600) text = Format("{0} Months", static_cast<int64_t>(std::floor(absDays / 30)));
  else if (m < 1051200) text = "a Year";
  else text = Format("{0} Years", static_cast<int64_t>(std::floor(absDays / 365)));
  return text + suffix;
}

DateTime DateTimeHelper::StartOfWeek(DateTime dt, engine::DayOfWeek startOfWeek) {
  // The difference lies between -6 and 6; adding 7 to a negative one turns it into days to step
  // back. Wednesday 10 January with a Thursday start gives -1, so 6 days back to 4 January. Equal
  // days give 0 and stay on the same date.
  int diff = static_cast<int>(dt.DayOfWeek()) - static_cast<int>(startOfWeek);
  if (diff < 0) diff += 7;
  return dt.AddDays(-diff).Date();
}

}  // namespace Hollyfen
