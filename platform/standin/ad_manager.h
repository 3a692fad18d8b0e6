#pragma once
// Stand-in for the interstitial gate on the module object until the ads layer has the real one. No ads
// network is attached here, so no interstitial is ever possible: every ask answers false, at once, and
// the calls are recorded for tests. The bottom banner is only its height, set by whoever stands for
// the ads driver.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

class Configuration;

class AdManager : public engine::Component {
 public:
  enum class AdType { INTERSTITIAL, REWARDED, BANNER };

  void Awake() override;

  static bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
  // Calls onClose(false) before it returns: nothing was shown.
  static void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose);
  static void SkipInterstitial(float seconds);
  static void Stop();
  // The bottom banner's height in screen pixels, truncated: 0 while the wallet holds "adfree", else the
  // height last set (0 until then).
  static int GetBannerHeightInPixel();
  // What the ads driver records when a banner has loaded.
  static void SetBannerHeightInPixel(float pixels);
  // Absent: the stand-in loads no configuration.
  static const Configuration* Config() { return nullptr; }

  static std::vector<std::string> Calls();
  static void ResetForTests();
};
