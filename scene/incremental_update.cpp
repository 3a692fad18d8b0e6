#include "scene/incremental_update.h"

#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/platform_context.h"
#include "platform/profile.h"

namespace {

constexpr std::string_view kDateForm = "yyyy/MM/dd HH:mm:ss";

// The install date on the local calendar: it is stored as UTC, and every date here is local, so a
// device east or west of UTC counts its days like everyone else.
bool InstalledToday(engine::DateTime today) {
  if (!engine::PlayerPrefs::HasKey("installed")) return true;
  auto installed = engine::DateTime::ParseExact(engine::PlayerPrefs::GetString("installed"),
                                                Hollyfen::PlatformContext::kDateForm, engine::DateTimeKind::Utc);
  return !installed || installed->ToLocalTime().Date() == today.Date();
}

}  // namespace

int IncrementalUpdate::GetSeedIdx(int index) {
  // As ASCII bytes: every character outside ASCII becomes one '?' (two for one beyond the 16-bit range,
  // which takes two UTF-16 units).
  int sum = 0;
  for (unsigned char c : Hollyfen::Profile::ADID()) {
    if (c < 0x80)
      sum += c;
    else if (c >= 0xF0)
      sum += 2 * '?';
    else if (c >= 0xC0)
      sum += '?';
  }
  if (index == 0) return sum;
  if (index == -1) return 0;
  return sum % index;
}

bool IncrementalUpdate::IsActive(const std::string& id, int days) {
  const engine::DateTime now = engine::WallClock::Now();
  if (!engine::PlayerPrefs::HasKey(id)) {
    engine::DateTime activation = now;
    // A roll-out over no days is no roll-out: active at once.
    if (days > 0 && !InstalledToday(now)) activation = now.AddDays(GetSeedIdx(days));
    engine::PlayerPrefs::SetString(id, activation.ToString(kDateForm));
  }
  auto activation = engine::DateTime::ParseExact(engine::PlayerPrefs::GetString(id), kDateForm, engine::DateTimeKind::Local);
  if (!activation) {
    Hollyfen::Debugger::LogWarning("IncrementalUpdate : the stored date of '" + id + "' cannot be read.");
    return false;
  }
  return (activation->Date() - now.Date()).Days() <= 0;
}
