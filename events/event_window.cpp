/*
 * Checks the window, then the hours left while the key is unset; with 14 h 59 min left the
 * division gives 14, so the opening is refused and nothing is stored.
 */
#include "events/event_window.h"

#include "engine/player_prefs.h"

using engine::PlayerPrefs;

bool EventWindow::IsOpen(engine::DateTime start, engine::DateTime end, std::string_view firstOpeningKey) {
  const engine::DateTime now = engine::WallClock::Now();
  if (now < start || now >= end) return false;
  if (PlayerPrefs::GetInt(firstOpeningKey, 1) != 1) return true;
  // Whole hours, cut toward zero.
  if ((end - now).Ticks() / engine::TimeSpan::TicksPerHour < firstOpeningHours) return false;
  PlayerPrefs::SetInt(firstOpeningKey, 0);
  PlayerPrefs::Save();
  return true;
}
