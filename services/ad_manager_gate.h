#pragma once
// The screen manager's interstitial gate, answered by the ad manager and its zone list.

#include "scene/interstitial_gate.h"

class AdManagerGate final : public InterstitialGate {
 public:
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override;
  bool HasZone(const std::string& zone, bool isEnter) override;
  void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) override;
};
