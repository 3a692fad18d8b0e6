/*
 * Refuses videos at once while recording the calls, and keeps a daily count in PlayerPrefs. Init
 * compares the stored day with today's midnight and starts the count again once a whole day has
 * passed.
 */
#include "platform/standin/reward_video_ad.h"

#include <optional>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"

namespace {

std::vector<std::string>& Recorded() {
  static std::vector<std::string> calls;
  return calls;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { RewardVideoAd::ResetForTests(); }), true);

}  // namespace

void RewardVideoAd::Init() {
  (void)resetHooked;
  Recorded().push_back("Init");
  isCoinRoulette = false;
  using engine::DateTime;
  using engine::PlayerPrefs;
  const std::string today = engine::WallClock::Now().ToString(kDateForm);
  const std::string stored = PlayerPrefs::GetString(rewardDateKey, "NONE");
  if (stored != "NONE") {
    const std::optional<DateTime> last = DateTime::ParseExact(stored, "yyyy/MM/dd HH:mm:ss");
    // Days() is in whole days: 2024/03/04 23:59:59 to the next midnight is one second, so 0, and
    // the count stays. A stored date in the future gives a negative number and is kept too.
    const std::optional<DateTime> midnight = DateTime::ParseExact(today, "yyyy/MM/dd HH:mm:ss");
    // An unreadable stored day counts as none, so the count starts again instead of never.
    if (last && midnight && (*midnight - *last).Days() <= 0) return;
  }
  PlayerPrefs::SetInt(rewardCountKey, 0);
  // Without the new date, the next start on the same day would clear the count again.
  PlayerPrefs::SetString(rewardDateKey, today);
  PlayerPrefs::Save();
}

bool RewardVideoAd::IsPossibleToShowVideo() {
  Recorded().push_back("IsPossibleToShowVideo");
  return false;
}

void RewardVideoAd::ShowVideo(std::function<void(bool)> callback) {
  Recorded().push_back("ShowVideo");
  if (callback) callback(false);
}

std::vector<std::string> RewardVideoAd::Calls() { return Recorded(); }

void RewardVideoAd::ResetForTests() {
  Recorded().clear();
  isCoinRoulette = false;
}
