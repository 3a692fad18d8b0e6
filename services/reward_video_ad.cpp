/*
 * Resets the stored daily count when the day has changed, and passes video requests on to
 * AdManager.
 */
#include "services/reward_video_ad.h"

#include <optional>
#include <string>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "sdk/reachability.h"
#include "services/ad_manager.h"

namespace {

const bool resetHooked = (engine::Engine::AddResetHook([] { RewardVideoAd::ResetForTests(); }), true);

}  // namespace

void RewardVideoAd::Init() {
  (void)resetHooked;
  // Cleared ahead of the date check, which returns early on the same day.
  isCoinRoulette = false;
  using engine::DateTime;
  using engine::PlayerPrefs;
  const std::string today = engine::WallClock::Now().ToString(kDateForm);
  const std::string stored = PlayerPrefs::GetString(rewardDateKey, "NONE");
  if (stored != "NONE") {
    const std::optional<DateTime> last = DateTime::ParseExact(stored, "yyyy/MM/dd HH:mm:ss");
    // Both texts carry midnight, so the difference is in whole days: 2024/05/01 to 2024/05/02
    // gives 1 and resets, while 0, or a negative number after the clock was set back, keeps the
    // count.
    const std::optional<DateTime> midnight = DateTime::ParseExact(today, "yyyy/MM/dd HH:mm:ss");
    // An unreadable stored day counts as none, so the count starts again instead of never.
    if (last && midnight && (*midnight - *last).Days() <= 0) return;
  }
  PlayerPrefs::SetInt(rewardCountKey, 0);
  PlayerPrefs::SetString(rewardDateKey, today);
  PlayerPrefs::Save();
}

bool RewardVideoAd::IsPossibleToShowVideo() {
  return sdk::Reachability::IsReachable() && AdManager::IsPossibleToShowVideo();
}

void RewardVideoAd::ShowVideo(std::function<void(bool)> callback) {
  AdManager::ShowVideo(std::string(rewardZone), [callback = std::move(callback)](bool result) {
    // An empty callback is allowed; the banner reload runs after the callback has returned.
    if (callback) callback(result);
    AdManager::BannerReload();
  }, 0);
}

void RewardVideoAd::ResetForTests() { isCoinRoulette = false; }
