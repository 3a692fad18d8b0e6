/*
 * Writes the time left until a given end as text and refreshes a label with it about once a
 * second.
 */
#include "screens/countdown.h"

#include <cstdint>
#include <cstdio>

std::string Countdown::Text(engine::TimeSpan left) {
  // Past ends give "00:00:00". Hours do not wrap into days: 90061 seconds give "25:01:01".
  const int64_t seconds = left.Ticks() > 0 ? left.Ticks() / engine::TimeSpan::TicksPerSecond : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

engine::Routine Countdown::Run(engine::Ref<engine::TextMesh> label, engine::DateTime end, TextOf text) {
  engine::TimeSpan left = end - engine::WallClock::Now();
  while (left > engine::TimeSpan::Zero()) {
    // Measured again before writing, so the last text can be for zero or negative time, which the
    // formatter must accept.
    left = end - engine::WallClock::Now();
    if (engine::TextMesh* mesh = label.get()) mesh->SetText(text(left));
    co_await engine::WaitForSeconds{1};
  }
}
