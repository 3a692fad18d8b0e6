#include "scene/interstitial_gate.h"

#include "platform/standin/ad_manager.h"

bool AdManagerGate::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  return AdManager::IsPossibleToShowInterstitial(zone, isEnter);
}

// The stand-in loads no configuration, so it has no zones.
bool AdManagerGate::HasZone(const std::string&, bool) { return false; }

void AdManagerGate::ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  AdManager::ShowInterstitial(zone, isEnter, std::move(onClose));
}
