#include "sdk/mobile_ads.h"

#include "engine/engine.h"
#include "sdk/ads_stand_in.h"

namespace sdk {
namespace {

RequestConfiguration& Configuration() {
  static RequestConfiguration configuration;
  return configuration;
}

// Runs during static initialisation and hands the engine a hook that puts the default
// configuration back.
const bool resetHooked = (engine::Engine::AddResetHook([] { Configuration() = RequestConfiguration{}; }), true);

}  // namespace

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
  (void)resetHooked;
  AdsStandIn::Record(std::string("SetiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  AdsStandIn::Record("SetRequestConfiguration tagForChildDirectedTreatment=" +
                     std::to_string(configuration.tagForChildDirectedTreatment));
  Configuration() = configuration;
}

RequestConfiguration MobileAds::requestConfiguration() { return Configuration(); }

void MobileAds::Initialize(std::function<void()> onComplete) {
  AdsStandIn::Record("Initialize");
  // Posted, not called here, so Initialize does not run the callback itself; an empty one is
  // skipped.
  if (onComplete) AdsStandIn::Post(std::move(onComplete));
}

}  // namespace sdk
