#pragma once
// A full-screen rewarded ad of the stand-in network: it earns its reward only when watched to the end.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/full_screen_ad.h"

namespace sdk {

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
  // What every stand-in rewarded ad grants.
  static constexpr double kRewardAmount = 1;

  static constexpr AdKind kKind = AdKind::Rewarded;

  explicit RewardedAd(std::string adUnitId) : FullScreenAd(kKind, std::move(adUnitId)) {}

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  // `onUserEarnedReward` is called on the callback thread, before the close, only when watched to the end.
  void Show(std::function<void(const Reward&)> onUserEarnedReward);
  // The end of the video was reached: the reward, once.
  void EarnReward();
  bool rewardEarned() const { return rewardEarned_; }

 private:
  std::function<void(const Reward&)> onReward_;
  bool rewardEarned_ = false;
};

}  // namespace sdk
