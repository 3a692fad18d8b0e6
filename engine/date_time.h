/*
 * Defines durations and dates as small values around one signed 64-bit tick count, and a clock
 * that can be replaced. Clock-time parts and plain arithmetic are inline divisions and additions,
 * while whatever needs the calendar is only declared. No named method of the two value types
 * changes its object: adding or converting returns a new value. DateTime's Now, UtcNow and Today
 * draw on WallClock, so fixing that clock moves all three.
 */
#pragma once
// Wall-clock dates: 100 ns ticks since 0001-01-01, local or UTC, time spans, exact formats and parses.
// The clock can be fixed and moved by tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer can't slip in as a duration.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // With three numbers the first is hours, with four it is days. Parts may exceed their usual
  // range: 0, 90, 0 is an hour and a half. The 64-bit constants keep the products from being
  // worked out in int.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // The From functions accept fractions and cut toward zero to a whole tick, so FromSeconds(0.5)
  // is 5000000 ticks.
  static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * TicksPerDay)); }
  static TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * TicksPerHour)); }
  static TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * TicksPerMinute)); }
  static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
  static TimeSpan FromMilliseconds(double ms) { return TimeSpan(static_cast<int64_t>(ms * TicksPerMillisecond)); }
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Hours down to Milliseconds give the part left over from the next larger unit, while the Total
  // functions give the whole span. Ninety minutes has Hours 1, Minutes 30 and TotalHours 1.5. For
  // a negative span the parts are negative too: -1 and -30.
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  // Defaulting this also supplies == and !=, all on the tick count.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

// A label beside the ticks. ToLocalTime and ToUniversalTime act on it, the Add functions carry it
// along, and comparison ignores it.
enum class DateTimeKind { Unspecified, Utc, Local };
// Sunday must stay 0 and the order unbroken, because DateTime casts a remainder of 7 straight to
// this type.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  static constexpr DateTime MinValue() { return DateTime(0); }
  // The last tick of 9999-12-31, one less than 3652059 whole days.
  static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999LL); }
  // 1970-01-01 00:00:00 UTC.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  int64_t ToUnixSeconds() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  // Ticks count from a midnight, so whole hours modulo 24 are the hour of the day. Minute, Second
  // and Millisecond work the same way.
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  ::engine::DayOfWeek DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the 1 added. For 1970-01-01, (719162 + 1) % 7 is 4, a
    // Thursday.
    return static_cast<::engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // The other Add functions for fixed-length units end here. The sum isn't checked, so the caller
  // keeps it between MinValue and MaxValue.
  DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }
  // Fractions count: 1.5 days adds 36 hours. A day is always 24 hours here, even for a Local value
  // across a change of offset.
  DateTime AddDays(double d) const { return AddTicks(static_cast<int64_t>(d * TimeSpan::TicksPerDay)); }
  DateTime AddHours(double h) const { return AddTicks(static_cast<int64_t>(h * TimeSpan::TicksPerHour)); }
  DateTime AddMinutes(double m) const { return AddTicks(static_cast<int64_t>(m * TimeSpan::TicksPerMinute)); }
  DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * TimeSpan::TicksPerSecond)); }
  DateTime AddMilliseconds(double ms) const {
    return AddTicks(static_cast<int64_t>(ms * TimeSpan::TicksPerMillisecond));
  }
  DateTime AddMonths(int months) const;
  // Going through months brings the same cut to the month's end: 2024-02-29 plus one year is
  // 2025-02-28.
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // Changes the label only and leaves the ticks alone. Use ToLocalTime or ToUniversalTime to shift
  // the time as well.
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // Comparison looks at the ticks only, whatever the kind.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  // Subtracts raw ticks, so the result is real elapsed time only if both sides are on the same
  // footing, for example both UTC.
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }

  // Custom formats: yyyy, yy, MM, M, dd, d, HH, H, hh, mm, ss, fff, ff, f, tt; anything else is literal,
  // text in single quotes too. The default is "yyyy/MM/dd HH:mm:ss".
  std::string ToString(std::string_view format = "yyyy/MM/dd HH:mm:ss") const;
  // Strict: the whole text must match the format.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
  // Accepts the common forms "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", with optional ".fff",
  // "yyyy-MM-ddTHH:mm:ss" and the date alone.
  static std::optional<DateTime> TryParse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

 private:
  // A default-made date therefore equals MinValue.
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The source of "now". Real by default; tests fix it and move it.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime Now();
  static void SetUtcNow(DateTime utc);   // fixes the clock
  static void SetLocalNow(DateTime local);
  static void Advance(TimeSpan span);    // moves a fixed clock
  // Drops the fixed offset along with the fixed time, so a test that set either can undo both with
  // one call.
  static void UseSystemClock();
  static bool IsFixed();
  // Local offset from UTC at an instant; a test may fix it.
  static TimeSpan UtcOffset(DateTime utc);
  // Passing nullopt goes back to the system's time zone and leaves a fixed time as it is.
  static void SetFixedUtcOffset(std::optional<TimeSpan> offset);
};

}  // namespace engine
