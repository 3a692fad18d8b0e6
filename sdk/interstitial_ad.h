#pragma once
// A full-screen interstitial of the stand-in network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/full_screen_ad.h"

namespace sdk {

class InterstitialAd : public FullScreenAd {
 public:
  // On the callback thread: the ad, or an error, or (as a network may answer) neither.
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

  static constexpr AdKind kKind = AdKind::Interstitial;

  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(kKind, std::move(adUnitId)) {}

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void Show();
};

}  // namespace sdk
