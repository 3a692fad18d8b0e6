#pragma once
// The ads layer as the layers below reach it (AdsService): the ad manager on the module object with the
// ads driver beside it, and the ad manager's and the rewarded-video front's operations.

#include <string>

#include "platform/ads_service.h"

class AdsServiceProvider final : public Hollyfen::AdsService::Provider {
 public:
  // The ad units and the request keyword of this build's adverts (the stand-in network's).
  static constexpr const char* kInterstitialUnit = "standin-interstitial";
  static constexpr const char* kRewardedUnit = "standin-rewarded";
  static constexpr const char* kBannerUnit = "standin-banner";
  static constexpr const char* kRequestKeyword = "puzzle";

  void AddModuleComponents(engine::GameObject& module) override;
  void SkipInterstitial(float seconds) override;
  void Stop() override;
  int GetBannerHeightInPixel() override;
  void InitRewardVideo() override;
};
