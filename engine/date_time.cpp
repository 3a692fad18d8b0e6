/*
 * Converts tick counts to calendar fields and back, formats and parses dates by pattern, and
 * supplies the current time and local offset. The calendar getters split a day number with
 * CivilFromDays, and building from fields uses DaysFromCivil, both on one table of month lengths.
 * ToString and ParseExact cut a pattern into runs of one repeated character. Fixed time and offset
 * share one state behind a mutex that isn't recursive, so code holding it must not call a method
 * that locks it.
 */
#include "engine/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

// Row 0 is a common year, row 1 a leap year. Entry m - 1 holds the days before month m and entry m
// the days up to its end, so the thirteenth entry gives December its length.
constexpr int kCumDays[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                 {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

int64_t DaysFromCivil(int y, int m, int d) {
  // Days since 0001-01-01 of the proleptic Gregorian calendar.
  int64_t yy = y - 1;
  // For 1970-01-01, yy is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162 days, which times
  // TicksPerDay is UnixEpochTicks. The month must be 1 to 12, as it indexes the table unchecked.
  int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
  days += kCumDays[DateTime::IsLeapYear(y) ? 1 : 0][m - 1] + (d - 1);
  return days;
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
  // 400-year cycles of 146097 days, as in the .NET calendar code.
  int64_t n400 = days / 146097;
  days %= 146097;
  int64_t n100 = days / 36524;
  // Four centuries of 36524 days fall one short of the 146097-day cycle. Its last day, number
  // 146096, would divide to 4 but still belongs to the fourth century.
  if (n100 == 4) n100 = 3;
  days -= n100 * 36524;
  int64_t n4 = days / 1461;
  days %= 1461;
  int64_t n1 = days / 365;
  // The same correction for the last day of a leap year that closes a four-year group: 1460 / 365
  // is 4, yet the day is in year index 3.
  if (n1 == 4) n1 = 3;
  y = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  days -= n1 * 365;
  const int* cum = kCumDays[DateTime::IsLeapYear(y) ? 1 : 0];
  // Moves on while the day lies past the end of month m. Day 59 of a common year passes 31 and 59,
  // stops at month 3 and becomes day 1.
  m = 1;
  while (m < 12 && days >= cum[m]) ++m;
  d = static_cast<int>(days - cum[m - 1]) + 1;
}

struct ClockState {
  std::mutex mutex;
  std::optional<DateTime> fixedUtc;
  std::optional<TimeSpan> fixedOffset;
};
ClockState& Clock() {
  // Built on the first call, which C++ makes safe between threads, so code running during static
  // initialisation can use it too.
  static ClockState c;
  return c;
}

// Stops at maxDigits even if more digits follow, which lets yyyyMMdd split 20240131. It only ever
// lowers ok, so a caller can make several reads and test once.
int ReadDigits(std::string_view s, size_t& pos, int minDigits, int maxDigits, bool& ok) {
  int value = 0, n = 0;
  while (pos < s.size() && n < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
    value = value * 10 + (s[pos] - '0');
    ++pos;
    ++n;
  }
  if (n < minDigits) ok = false;
  return value;
}

// The index must be inside the pattern. The result is then at least 1, which keeps the pattern
// loops moving.
size_t RunLength(std::string_view f, size_t i) {
  size_t j = i;
  while (j < f.size() && f[j] == f[i]) ++j;
  return j - i;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // Bad fields don't throw: they give tick 0, the same as MinValue, with the kind kept. A caller
  // that must tell the two apart has to ask IsValid first.
  if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
    ticks_ = 0;
    return;
  }
  ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* cum = kCumDays[IsLeapYear(year) ? 1 : 0];
  return cum[month] - cum[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int ms) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0 && ms < 1000;
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return kCumDays[IsLeapYear(y) ? 1 : 0][m - 1] + d;
}

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  // Months are counted from zero, so the division carries into the year. 2024-01-31 plus one month
  // gives 24289, which is year 2024, month 2, and the day is cut from 31 to 29.
  int total = (y * 12 + (m - 1)) + months;
  int ny = total / 12, nm = total % 12 + 1;
  int nd = std::min(d, DaysInMonth(ny, nm));
  return DateTime(DaysFromCivil(ny, nm, nd) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

// Takes the ticks as UTC whatever the kind, and drops any fraction of a second.
int64_t DateTime::ToUnixSeconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }
DateTime DateTime::Now() { return WallClock::Now(); }
DateTime DateTime::Today() { return Now().Date(); }

// An Unspecified value is taken as UTC here, whereas ToUniversalTime takes it as local.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + WallClock::UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset at the local instant; near a change of offset the first reading is refined once.
  TimeSpan off = WallClock::UtcOffset(DateTime(ticks_, DateTimeKind::Utc));
  // With a fixed offset of nine hours both readings agree, and 09:00 local becomes 00:00 UTC.
  TimeSpan off2 = WallClock::UtcOffset(DateTime(ticks_ - off.Ticks(), DateTimeKind::Utc));
  return DateTime(ticks_ - off2.Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view f) const {
  int y, mo, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, mo, d);
  std::string out;
  char buf[16];
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    size_t n = RunLength(f, i);
    switch (c) {
      case 'y':
        // One or two letters show the year within its century, so 2024 prints as 24. Longer runs
        // print the full year, padded with zeros to the run's length.
        if (n <= 2) std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", y % 100);
        else std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(n), y);
        out += buf;
        break;
      case 'M': std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", mo); out += buf; break;
      case 'd': std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", d); out += buf; break;
      case 'H': std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", Hour()); out += buf; break;
      case 'h': {
        int h12 = Hour() % 12;
        // Midnight and noon both show as 12 on a 12-hour clock.
        if (h12 == 0) h12 = 12;
        std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", h12);
        out += buf;
        break;
      }
      case 'm': std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", Minute()); out += buf; break;
      case 's': std::snprintf(buf, sizeof buf, n == 1 ? "%d" : "%02d", Second()); out += buf; break;
      case 'f': {
        int64_t frac = ticks_ % TimeSpan::TicksPerSecond;  // 7 digits
        // All seven digits are written first and then cut to the run's length, so fractions are
        // truncated, not rounded: 1239999 ticks under fff give 123.
        std::snprintf(buf, sizeof buf, "%07lld", static_cast<long long>(frac));
        out.append(buf, std::min<size_t>(n, 7));
        break;
      }
      case 't': out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
      case '\'': {
        size_t j = i + 1;
        while (j < f.size() && f[j] != '\'') out += f[j++];
        // Steps past the closing quote. If there is none, the rest of the pattern was copied and
        // this ends the loop.
        i = j + 1;
        continue;
      }
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view s, std::string_view f, DateTimeKind kind) {
  // Fields the pattern doesn't mention keep these values, so a time-only pattern gives a time on
  // 0001-01-01.
  int y = 1, mo = 1, d = 1, h = 0, mi = 0, sec = 0;
  int64_t fracTicks = 0;
  size_t pos = 0;
  bool ok = true;
  for (size_t i = 0; i < f.size() && ok;) {
    char c = f[i];
    size_t n = RunLength(f, i);
    switch (c) {
      // Four or more letters need exactly four digits. One or two letters take at most two digits
      // and mean this century, so 24 becomes 2024.
      case 'y': y = ReadDigits(s, pos, static_cast<int>(n < 4 ? n : 4), n < 4 ? 2 : 4, ok); if (n <= 2) y += 2000; break;
      // A single letter accepts one or two digits and a double letter needs both. The same holds
      // for the day, hour, minute and second.
      case 'M': mo = ReadDigits(s, pos, static_cast<int>(n), 2, ok); break;
      case 'd': d = ReadDigits(s, pos, static_cast<int>(n), 2, ok); break;
      case 'H': h = ReadDigits(s, pos, static_cast<int>(n), 2, ok); break;
      case 'm': mi = ReadDigits(s, pos, static_cast<int>(n), 2, ok); break;
      case 's': sec = ReadDigits(s, pos, static_cast<int>(n), 2, ok); break;
      case 'f': {
        size_t start = pos;
        int v = ReadDigits(s, pos, static_cast<int>(n), static_cast<int>(n), ok);
        int64_t scale = 1;
        // Scales the digits up to ticks: 250 under fff is multiplied by 10000 and gives 2500000, a
        // quarter of a second.
        for (size_t k = pos - start; k < 7; ++k) scale *= 10;
        fracTicks = v * scale;
        break;
      }
      case '\'': {
        size_t j = i + 1;
        while (ok && j < f.size() && f[j] != '\'') {
          if (pos >= s.size() || s[pos] != f[j]) ok = false;
          ++pos;
          ++j;
        }
        i = j + 1;
        continue;
      }
      default:
        for (size_t k = 0; k < n && ok; ++k) {
          if (pos >= s.size() || s[pos] != c) ok = false;
          ++pos;
        }
        break;
    }
    i += n;
  }
  // Leftover text is a failure too. The fields are checked before the constructor sees them, since
  // it would quietly turn bad ones into tick 0.
  if (!ok || pos != s.size() || !IsValid(y, mo, d, h, mi, sec)) return std::nullopt;
  DateTime dt(y, mo, d, h, mi, sec, 0, kind);
  // The fraction is added as ticks because the constructor's milliseconds would lose the last four
  // digits.
  return dt.AddTicks(fracTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view s, DateTimeKind kind) {
  static const char* const kForms[] = {
      "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss.fff", "yyyy-MM-dd HH:mm:ss.fff",
      "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm:ss.fff", "yyyy/MM/dd", "yyyy-MM-dd", "yyyy/M/d H:m:s", "yyyy-M-d H:m:s",
  };
  // Each form must match the whole text, so a date alone can't be taken from a longer string. The
  // single-letter forms at the end accept input such as 2024/3/5 7:08:09.
  for (const char* form : kForms)
    if (auto dt = ParseExact(s, form, kind)) return dt;
  return std::nullopt;
}

DateTime WallClock::UtcNow() {
  ClockState& c = Clock();
  {
    std::lock_guard lock(c.mutex);
    if (c.fixedUtc) return *c.fixedUtc;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 nanoseconds.
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }

void WallClock::SetUtcNow(DateTime utc) {
  std::lock_guard lock(Clock().mutex);
  Clock().fixedUtc = utc.SpecifyKind(DateTimeKind::Utc);
}

// The conversion finishes before SetUtcNow takes the lock, which UtcOffset needs as well. It uses
// the offset in force now, so a test that fixes the offset should do so first.
void WallClock::SetLocalNow(DateTime local) { SetUtcNow(local.SpecifyKind(DateTimeKind::Local).ToUniversalTime()); }

void WallClock::Advance(TimeSpan span) {
  std::lock_guard lock(Clock().mutex);
  // Does nothing while the system clock is in use.
  if (Clock().fixedUtc) Clock().fixedUtc = Clock().fixedUtc->Add(span);
}

void WallClock::UseSystemClock() {
  std::lock_guard lock(Clock().mutex);
  Clock().fixedUtc.reset();
  Clock().fixedOffset.reset();
}

bool WallClock::IsFixed() {
  std::lock_guard lock(Clock().mutex);
  return Clock().fixedUtc.has_value();
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
  {
    std::lock_guard lock(Clock().mutex);
    if (Clock().fixedOffset) return *Clock().fixedOffset;
  }
  std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  // Fills the caller's own buffer, unlike localtime, so threads don't overwrite each other's
  // result. The offset it reports is in seconds, positive east of UTC, and includes daylight
  // saving.
  localtime_r(&t, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void WallClock::SetFixedUtcOffset(std::optional<TimeSpan> offset) {
  std::lock_guard lock(Clock().mutex);
  Clock().fixedOffset = offset;
}

}  // namespace engine
