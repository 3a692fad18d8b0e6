/*
 * Fixes the ad type for the shared full-screen code that does the loading and showing.
 */
#include "sdk/interstitial_ad.h"

namespace sdk {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
  LoadAs<InterstitialAd>(adUnitId, request, callback);
}

void InterstitialAd::Show() { BeginShow(); }

}  // namespace sdk
