#pragma once
// The rewarded-video front of the reward popups: whether a video can play now (network and a loaded
// video) and playing one, through the ad manager. The reward itself belongs to the popups. Once a day
// it also starts the daily video counter again, which nothing limits.

#include <functional>
#include <string_view>

class RewardVideoAd {
 public:
  static constexpr std::string_view rewardDateKey = "REWARD_DATE";
  static constexpr std::string_view rewardCountKey = "REWARD_COUNT";
  static constexpr std::string_view kDateForm = "yyyy/MM/dd 00:00:00";
  static constexpr std::string_view rewardZone = "rvzone";

  // Once at start-up: clears the coin-roulette flag and, on a new day (or with no stored day), sets the
  // daily count to 0, stores today's midnight and flushes the store.
  static void Init();
  // Without network the answer is no and nothing else happens; with it, a missing video starts a load.
  static bool IsPossibleToShowVideo();
  // `callback(true)` once a video was watched to the end and closed; `callback(false)` when none could
  // be shown or it was closed early. The banner comes back afterwards.
  static void ShowVideo(std::function<void(bool)> callback);

  // Set by the lucky spin while its coin video runs.
  static inline bool isCoinRoulette = false;

  static void ResetForTests();
};
