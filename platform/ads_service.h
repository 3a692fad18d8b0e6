#pragma once
// What the layers below the ads layer ask of it, as a service locator slot: the ads components on the
// module object, the director's first-run pause of interstitials, its daily reset of the rewarded-video
// counter and its stop of the banner, and the banner's height for the layout anchors. The ads layer
// installs its provider at start-up. Until then there is no ads layer: no banner, nothing to pause, and
// the calls are recorded so the layers below can be tested on their own.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Hollyfen {

class AdsService {
 public:
  class Provider {
   public:
    virtual ~Provider() = default;
    // Adds the ads layer's components while the module object is being made.
    virtual void AddModuleComponents(engine::GameObject& module) = 0;
    virtual void SkipInterstitial(float seconds) = 0;
    virtual void Stop() = 0;
    virtual int GetBannerHeightInPixel() = 0;
    virtual void InitRewardVideo() = 0;
  };

  static void Install(std::unique_ptr<Provider> provider);
  static bool Installed();

  static void AddModuleComponents(engine::GameObject& module);
  // No interstitial for that many real-time seconds from now.
  static void SkipInterstitial(float seconds);
  // Hides the bottom banner for the rest of the run.
  static void Stop();
  // The bottom banner's height in screen pixels; 0 without one.
  static int GetBannerHeightInPixel();
  // The daily reset of the rewarded videos, once at start-up.
  static void InitRewardVideo();

  // Without a provider: what was asked ("SkipInterstitial 300", "Stop", "InitRewardVideo"), and the
  // banner height the layers below are tested with.
  static const std::vector<std::string>& Calls();
  static void SetBannerHeightInPixel(float pixels);

  // No provider, nothing recorded.
  static void ResetForTests();
};

}  // namespace Hollyfen
