/*
 * Reads the process's figures from two sources: text files under /proc for memory, thread count
 * and start time, and the system clocks for CPU time and time since boot. Nothing is kept between
 * calls, so each one reads afresh. A missing file or field gives 0, which a caller cannot tell
 * from a real zero.
 */
#include "app/process_stats.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace app {
namespace {

// A "Name:   value" line of /proc/self/status, as a number.
int64_t StatusField(const char* name) {
  int64_t value = 0;
#if defined(__linux__)
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  const size_t n = std::strlen(name);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
      // Skips the name and its colon; strtoll passes over the blanks and stops at the unit, so
      // "VmRSS:   5120 kB" gives 5120.
      value = std::strtoll(line + n + 1, nullptr, 10);
      break;
    }
  std::fclose(f);
#else
  (void)name;
#endif
  return value;
}

double Seconds(clockid_t clock) {
  timespec ts{};
  if (clock_gettime(clock, &ts) != 0) return 0;
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int64_t ProcessStats::ResidentKb() { return StatusField("VmRSS"); }
int64_t ProcessStats::PeakResidentKb() { return StatusField("VmHWM"); }
int ProcessStats::Threads() { return static_cast<int>(StatusField("Threads")); }
double ProcessStats::CpuSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

double ProcessStats::SecondsSinceStart() {
#if defined(__linux__)
  // Field 22 of /proc/self/stat, after the command name in brackets (which may hold spaces).
  FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return 0;
  char buf[1024];
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  // Searches from the end because the command name may itself hold a ')'.
  const char* p = std::strrchr(buf, ')');
  if (!p) return 0;
  unsigned long long start = 0;
  // After ')': state (field 3) ... starttime (field 22), so skip 19 fields.
  int field = 2;
  // The space right after ')' raises field to 3 and the twentieth space raises it to 22, where the
  // number behind it is parsed and the loop ends.
  for (const char* c = p + 1; *c && field < 22; ++c)
    if (*c == ' ') {
      ++field;
      if (field == 22) start = std::strtoull(c + 1, nullptr, 10);
    }
  const long ticks = sysconf(_SC_CLK_TCK);
  if (start == 0 || ticks <= 0) return 0;
  // The start time counts ticks from boot, hence the boot clock: 500 ticks at 100 a second is 5 s,
  // so a clock at 12.5 s gives 7.5.
  return Seconds(CLOCK_BOOTTIME) - static_cast<double>(start) / static_cast<double>(ticks);
#else
  return 0;
#endif
}

}  // namespace app
