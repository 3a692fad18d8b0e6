#pragma once
// Stand-in for the rewarded-video front of the ads layer until it has the real one. No ads network is
// attached, so no video is ever possible: every ask answers false and every show calls back false at
// once. The daily reset of Init is the real one. Calls are recorded for tests.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class RewardVideoAd {
 public:
  static constexpr std::string_view rewardDateKey = "REWARD_DATE";
  static constexpr std::string_view rewardCountKey = "REWARD_COUNT";
  static constexpr std::string_view kDateForm = "yyyy/MM/dd 00:00:00";

  // Once at start-up: clears the coin-roulette flag and, on a new day (or with no stored day), sets the
  // daily count to 0, stores today's midnight and flushes the store.
  static void Init();
  static bool IsPossibleToShowVideo();
  // Calls `callback(false)` before it returns: nothing was shown.
  static void ShowVideo(std::function<void(bool)> callback);

  // Set by the lucky spin while its coin video runs.
  static inline bool isCoinRoulette = false;

  static std::vector<std::string> Calls();
  static void ResetForTests();
};
