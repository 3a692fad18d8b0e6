#include "services/ads_start.h"

#include <string>
#include <variant>

#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/standin/ad_manager.h"
#include "scene/locale.h"
#include "sdk/ads_stand_in.h"
#include "services/google_ad_mob_controller.h"

namespace {

constexpr std::string_view kTextTable = "adsText";

std::string Describe(const GoogleAdMobController::AdEvent& event) {
  std::string line = "Ad event " + event.name;
  for (const auto& p : event.parameters) {
    line += " " + p.name + "=";
    line += std::holds_alternative<int>(p.value) ? std::to_string(std::get<int>(p.value)) : std::get<std::string>(p.value);
  }
  return line;
}

}  // namespace

void InstallAdsServices() {
  Locale::LoadStringTable(kTextTable);
  sdk::AdsStandIn::SetTextSource([](std::string_view key) { return Locale::GetString(key); });
  sdk::AdsStandIn::SetDemoMode(true);
  GoogleAdMobController::logAdEvent = [](const GoogleAdMobController::AdEvent& event) {
    engine::Log::Debug(Describe(event));
  };
  // The ad units and request keyword of this build's adverts, the stand-in network's.
  auto* driver = engine::GameObject::Create("GoogleAdMobController")->AddComponent<GoogleAdMobController>();
  driver->InterstitialAdUnitId = "standin-interstitial";
  driver->RewardedAdUnitId = "standin-rewarded";
  driver->BannerAdUnitId = "standin-banner";
  driver->requestKeyword = "puzzle";
  // The layout anchors read the banner's height from the ad manager.
  GoogleAdMobController::OnBannerLoaded.Add([] {
    if (const GoogleAdMobController* d = GoogleAdMobController::instance.get())
      AdManager::SetBannerHeightInPixel(d->bannerHeight);
  });
}
