/*
 * Keeps the reward handler from the moment of showing and posts at most one reward, only while the
 * ad is showing.
 */
#include "sdk/rewarded_ad.h"

#include "sdk/ads_stand_in.h"

namespace sdk {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
  LoadAs<RewardedAd>(adUnitId, request, callback);
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  onReward_ = std::move(onUserEarnedReward);
  BeginShow();
}

void RewardedAd::EarnReward() {
  if (!IsShowing() || rewardEarned_) return;
  rewardEarned_ = true;
  // The posted task owns a copy of the handler and needs nothing from the ad.
  if (auto handler = onReward_) AdsStandIn::Post([handler] { handler(Reward{"reward", kRewardAmount}); });
}

}  // namespace sdk
