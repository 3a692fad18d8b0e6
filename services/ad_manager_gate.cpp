/*
 * Forwards calls to the ad manager's static operations and keeps no state.
 */
#include "services/ad_manager_gate.h"

#include "services/ad_manager.h"

bool AdManagerGate::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  return AdManager::IsPossibleToShowInterstitial(zone, isEnter);
}

bool AdManagerGate::HasZone(const std::string& zone, bool isEnter) {
  // Only the zone list counts here, not skips or intervals; false without a configuration.
  const Configuration* config = AdManager::Config();
  return config && config->GetZoneByCondition(zone, isEnter);
}

void AdManagerGate::ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  AdManager::ShowInterstitial(zone, isEnter, std::move(onClose));
}
