#pragma once
// The ads driver, the only code that talks to the ads network: it starts the network, keeps one
// interstitial, one rewarded ad and one bottom banner loaded, shows them when the ad manager asks,
// retries failed interstitial loads with a growing back-off and failed banners every 15 seconds, and
// logs the interstitial's and the rewarded ad's events to analytics under their own names. It decides
// nothing about when adverts may come up. The network's completions and events arrive on its own thread;
// each is handed to the main thread (run in the next frame) before any handler here runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "platform/callback_list.h"
#include "sdk/ad_types.h"

namespace sdk {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace sdk

class GoogleAdMobController : public engine::Component {
 public:
  static constexpr float kBannerRetrySeconds = 15;
  static constexpr int kMaxBackOffExponent = 6;  // 2^6 = 64 s

  // One analytics event of the driver, with its typed parameters in order.
  struct AdEvent {
    struct Parameter {
      std::string name;
      std::variant<int, std::string> value;
      bool operator==(const Parameter&) const = default;
    };
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const AdEvent&) const = default;
  };

  static inline engine::Ref<GoogleAdMobController> instance;

  // Settings.
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string requestKeyword = "game";

  std::shared_ptr<sdk::InterstitialAd> interstitialAd;
  std::shared_ptr<sdk::RewardedAd> rewardedAd;
  std::shared_ptr<sdk::BannerView> bannerView;
  // Pixels; 0 until the first banner has loaded.
  float bannerHeight = 0;
  // Each time a banner has loaded and its height is known.
  static inline Hollyfen::CallbackList<> OnBannerLoaded;
  // At the banner's load failure; at every advert opening; at the banner's and the rewarded ad's close.
  Hollyfen::CallbackList<> OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdClosedEvent;
  // Failed interstitial loads since the last success.
  int32_t interstitialRetryAttempt = 0;
  // The pending rewarded video's handler and the pending interstitial's opened handler.
  std::function<void(bool)> OnFinishVideo;
  static inline std::function<void()> OnAdShown;

  // Where the ad events go: the analytics service's typed event call.
  static inline std::function<void(const AdEvent&)> logAdEvent;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool isInterstitialAdReady();
  // onClosed comes at once: true just before the advert is asked to show, false when none can be.
  void ShowInterstitialAd(std::function<void()> onShown, std::function<void(bool)> onClosed);
  bool isVideoAdmobReady();
  // The callback comes once: when the video closes (true only with the reward earned), or false when it
  // cannot be shown.
  void ShowRewardedAd(std::function<void(bool)> callback);
  void ShowBanner();
  void HideBanner();

  void RequestAndLoadInterstitialAd();
  void RequestAndLoadRewardedAd();
  void RequestBannerAd();

  // The seconds before the next interstitial load after `attempt` failures in a row.
  static float BackOffSeconds(int attempt);
  bool interstitialLoading() const { return interstitialLoading_; }
  bool interstitialRetryPending() const { return static_cast<bool>(interstitialRetry_); }

  static void ResetForTests();

 private:
  sdk::AdRequest Request() const;
  void OnInterstitialLoaded(std::shared_ptr<sdk::InterstitialAd> ad, const std::optional<sdk::AdError>& error);
  void OnRewardedLoaded(std::shared_ptr<sdk::RewardedAd> ad, const std::optional<sdk::AdError>& error);
  void AttachInterstitialEvents(sdk::InterstitialAd& ad);
  void AttachRewardedEvents(sdk::RewardedAd& ad);
  void AttachBannerEvents(sdk::BannerView& banner);
  void FinishVideo(bool result);
  engine::Routine CoRetryInterstitial(float seconds);
  engine::Routine CoRetryBanner();
  void LogEvent(const std::string& name, bool currentLevel, const std::string& adUnitId,
                const std::string* errorInfo = nullptr);

  bool interstitialLoading_ = false;
  // Handed to the network and not closed yet: its close starts the next load.
  bool interstitialOnScreen_ = false;
  engine::RoutineHandle interstitialRetry_;
  bool rewardEarned_ = false;
};
