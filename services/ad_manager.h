#pragma once
// The gate and front of every full-screen advert and the banner: it decides whether an interstitial may
// come up for a popup or screen and direction (bought-off ads, the one-time skip, the skip window, the
// zone list and its intervals, a loaded advert), shows interstitials and rewarded videos through the ads
// driver, and shows, hides and measures the banner. A component on the module object, one per run; its
// static operations work on that one and answer "no" without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "platform/callback_list.h"
#include "services/configuration.h"

class AdManager : public engine::Component {
 public:
  enum class AdType : int32_t { NONE = 0, INTERSTITIAL = 1, BANNER = 2, VIDEO = 3 };

  // Real-time seconds since start-up of the last close report of a full-screen advert.
  float lastDisplayTime = -1000;
  // End of the skip window on the same clock.
  float timeOfEndSkip = 0;
  // The next gate question answers false and clears it.
  bool skipInterstitial = false;
  int32_t impressionCount = 0;

  // Just before an advert goes to the driver; when the interstitial is on screen; after a close report.
  Hollyfen::CallbackList<AdType> OnPrevShow, OnShown, OnClosed;

  void Awake() override;
  void OnDestroy() override;

  float LastDisplayTime() const { return lastDisplayTime; }
  void SetLastDisplayTime(float value);
  int32_t ImpressionCount() const { return impressionCount; }
  void SetImpressionCount(int32_t value);

  // The one on the module object; none before it has woken.
  static AdManager* Instance();
  // The run's ads configuration; none until the ad manager has woken.
  static Configuration* Config();

  static bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
  // onClose comes exactly once, before this returns: true when an advert was handed over, else false.
  static void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose);
  // No interstitial for that many real-time seconds from now; replaces any window open.
  static void SkipInterstitial(float seconds);
  static void SkipInterstitialOnce();

  static bool IsPossibleToShowVideo();
  // `zone` and `level` are not used. onClose comes once: at once with false when no video can play,
  // else when the video has ended (true only when it earned its reward).
  static void ShowVideo(const std::string& zone, std::function<void(bool)> onClose, int level);

  static void ShowBanner();
  static void BannerReload();
  static void HideBanner();
  // Hides the banner; every show tests "adfree" first, so with it the banner stays hidden.
  static void Stop();
  // 0 while the wallet holds "adfree" or before the first banner has loaded.
  static int GetBannerHeightInPixel();

  // The zone that lets an interstitial through now, by the skip window, the zone list and its interval.
  const InterstitialZone* IsTimeToShow(const std::string& zone, bool isEnter) const;

  static void ResetForTests();

 private:
  bool Gate(const std::string& zone, bool isEnter);
  void Show(const std::string& zone, bool isEnter, std::function<void(bool)> onClose);
  void Video(std::function<void(bool)> onClose);
  // A full-screen advert has closed: counted, and the intervals start again from now.
  void Counted(AdType type);
};
