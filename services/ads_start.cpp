#include "services/ads_start.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "platform/ads_service.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "sdk/ads_stand_in.h"
#include "sdk/analytics_service.h"
#include "services/ad_manager_gate.h"
#include "services/ads_service_provider.h"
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
  Hollyfen::AdsService::Install(std::make_unique<AdsServiceProvider>());
  Scene::SetInterstitialGate(std::make_unique<AdManagerGate>());
  // Loaded before the text source is set, because that source answers its keys through Locale.
  Locale::LoadStringTable(kTextTable);
  sdk::AdsStandIn::SetTextSource([](std::string_view key) { return Locale::GetString(key); });
  sdk::AdsStandIn::SetDemoMode(true);
  // Ad events are analytics events: the same service records them, under the same consent.
  GoogleAdMobController::logAdEvent = [](const GoogleAdMobController::AdEvent& event) {
    engine::Log::Debug(Describe(event));
    std::vector<sdk::AnalyticsService::Parameter> parameters;
    for (const auto& p : event.parameters) {
      // An event parameter holds an int or a text; the int is widened to int64_t for analytics,
      // and the text goes over as it is.
      if (const int* n = std::get_if<int>(&p.value)) parameters.push_back({p.name, int64_t{*n}});
      else parameters.push_back({p.name, std::get<std::string>(p.value)});
    }
    sdk::AnalyticsService::Current().LogEvent(event.name, std::move(parameters));
  };
}
