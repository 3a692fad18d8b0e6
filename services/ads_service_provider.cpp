#include "services/ads_service_provider.h"

#include "engine/game_object.h"
#include "services/ad_manager.h"
#include "services/google_ad_mob_controller.h"
#include "services/reward_video_ad.h"

void AdsServiceProvider::AddModuleComponents(engine::GameObject& module) {
  module.AddComponent<AdManager>();
  // The driver keeps an object of its own: a second driver destroys its whole object when it wakes.
  auto* driver = engine::GameObject::Create("GoogleAdMobController")->AddComponent<GoogleAdMobController>();
  driver->InterstitialAdUnitId = kInterstitialUnit;
  driver->RewardedAdUnitId = kRewardedUnit;
  driver->BannerAdUnitId = kBannerUnit;
  driver->requestKeyword = kRequestKeyword;
}

void AdsServiceProvider::SkipInterstitial(float seconds) { AdManager::SkipInterstitial(seconds); }

void AdsServiceProvider::Stop() { AdManager::Stop(); }

int AdsServiceProvider::GetBannerHeightInPixel() { return AdManager::GetBannerHeightInPixel(); }

void AdsServiceProvider::InitRewardVideo() { RewardVideoAd::Init(); }
