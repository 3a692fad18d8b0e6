#include "platform/ms_random.h"

#include "engine/date_time.h"
#include "platform/debugger.h"

namespace Hollyfen {

MSRandom::MSRandom() {
  engine::DateTime epochLocal = engine::DateTime(engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc).ToLocalTime();
  seed = static_cast<int64_t>((engine::WallClock::Now() - epochLocal).TotalSeconds());
}

int64_t MSRandom::RandomTable() {
  // Unsigned so the wrap-around is defined; the draw only sees the low 32 bits anyway.
  uint64_t s = static_cast<uint64_t>(seed) * 214013u + 2531011u;
  seed = static_cast<int64_t>(s);
  return static_cast<int64_t>((s >> 16) & 0x7FFF);
}

int MSRandom::Next() { return static_cast<int>(RandomTable()); }

int MSRandom::Next(int max) {
  int r = Next();
  return max == 0 ? r : r % max;
}

int MSRandom::Next(int min, int max) {
  Debugger::Assert(max >= min, "Hollyfen.MSRandom - Min can not be larget than the Max.");
  int r = Next();
  // An empty range answers min rather than min + the raw draw, which would lie far outside it; the
  // draw is still taken so the rest of the sequence stays where callers expect it.
  if (max == min) return min;
  int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int>(min + r % span);
}

}  // namespace Hollyfen
