/*
 * Refuses every request for an advert, finishing a show within the call itself.
 */
#include "scene/interstitial_gate.h"

bool NoInterstitialGate::IsPossibleToShowInterstitial(const std::string&, bool) { return false; }

bool NoInterstitialGate::HasZone(const std::string&, bool) { return false; }

void NoInterstitialGate::ShowInterstitial(const std::string&, bool, std::function<void(bool)> onClose) {
  // Calling an empty std::function would throw.
  if (onClose) onClose(false);
}
