/*
 * Decides when full-screen adverts may appear, shows them through the ads driver and keeps the
 * interval clock. A show request passes the gate, raises OnPrevShow, locks the scene and goes to
 * the driver, whose callback unlocks the scene, answers the caller and then updates count and
 * clock. Interstitials and videos share that clock, so either one restarts the intervals. Awake
 * must run first, because it registers the instance and fetches the configuration the gate reads.
 */
#include "services/ad_manager.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/platform_context.h"
#include "scene/scene.h"
#include "scene/scene_state.h"
#include "services/google_ad_mob_controller.h"

using Hollyfen::Debugger;
using Hollyfen::InvariantText;

namespace {

// Built on first use, so the order of static initialisation doesn't matter; the pointer stays null
// until Awake fills it.
std::unique_ptr<Configuration>& ConfigSlot() {
  static std::unique_ptr<Configuration> config;
  return config;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AdManager::ResetForTests(); }), true);

float Now() { return engine::Time::realtimeSinceStartup(); }

GoogleAdMobController* Driver() { return GoogleAdMobController::instance.get(); }

// While a screen is current, the input waits behind the indicator with the game's name.
void LockScene() {
  if (!Scene::CurrentScene()) return;
  const Hollyfen::PlatformContext* platform = Hollyfen::Context::HFPlatform.get();
  Scene::Lock(platform ? platform->appDisplayName : std::string());
}

}  // namespace

void AdManager::Awake() {
  (void)resetHooked;
  Hollyfen::Context::AdManager = this;
  ConfigSlot() = Configuration::GetConfig();
}

void AdManager::OnDestroy() {
  // A later instance may have taken the slot, and its registration must survive this one's end.
  if (Hollyfen::Context::AdManager.get() == this) Hollyfen::Context::AdManager = nullptr;
}

void AdManager::SetLastDisplayTime(float value) {
  lastDisplayTime = value;
  Debugger::Log("AdManager.LastDisplayTime : " + InvariantText::Float(value));
}

void AdManager::SetImpressionCount(int32_t value) {
  impressionCount = value;
  Debugger::Log("AdManager.ImpressionCount : " + std::to_string(value));
}

AdManager* AdManager::Instance() { return Hollyfen::Context::AdManager.get(); }

Configuration* AdManager::Config() { return ConfigSlot().get(); }

// ----- interstitials -----

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  AdManager* self = Instance();
  return self && self->Gate(zone, isEnter);
}

bool AdManager::Gate(const std::string& zone, bool isEnter) {
  if (scene_detail::HoldsAdFree()) return false;
  // Merely asking spends the one-time skip, even when a later check would have refused anyway. The
  // ad-free test comes first, so it leaves the flag set.
  if (skipInterstitial) {
    skipInterstitial = false;
    return false;
  }
  if (!IsTimeToShow(zone, isEnter)) return false;
  GoogleAdMobController* driver = Driver();
  return driver && driver->isInterstitialAdReady();
}

const InterstitialZone* AdManager::IsTimeToShow(const std::string& zone, bool isEnter) const {
  const float now = Now();
  if (timeOfEndSkip > now) return nullptr;
  const Configuration* config = Config();
  const InterstitialZone* found = config ? config->GetZoneByCondition(zone, isEnter) : nullptr;
  if (!found) return nullptr;
  // Strictly greater, so an interval of 0 still refuses at the very time of the last close. The
  // starting value of -1000 lets an early first advert through: at 5 seconds, 1005 exceeds an
  // interval of 60.
  if (now - lastDisplayTime > static_cast<float>(found->Interval)) return found;
  // With the last close at 100, an interval of 60 and now at 130, it logs 30 seconds.
  Debugger::Log("AdManager.IsIntervalPassed fail. " + zone + " Wait for more " +
                InvariantText::Float(lastDisplayTime + static_cast<float>(found->Interval) - now) + " seconds");
  return nullptr;
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  AdManager* self = Instance();
  if (!self) {
    if (onClose) onClose(false);
    return;
  }
  self->Show(zone, isEnter, std::move(onClose));
}

void AdManager::Show(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  GoogleAdMobController* driver = Driver();
  // The gate is asked again here, so an earlier yes doesn't bind, and a pending one-time skip is
  // spent by this refusal.
  if (!Gate(zone, isEnter) || !driver) {
    if (onClose) onClose(false);
    return;
  }
  OnPrevShow.Invoke(AdType::INTERSTITIAL);
  LockScene();
  engine::Ref<AdManager> me(this);
  driver->ShowInterstitialAd(
      [me] {
        if (AdManager* m = me.get()) m->OnShown.Invoke(AdType::INTERSTITIAL);
      },
      // The driver reports before the advert comes up, so the game goes on beneath it. Only an advert
      // really handed over counts: a failed hand-over answers false and restarts no interval.
      [me, onClose = std::move(onClose)](bool shown) {
        Scene::Unlock();
        // Runs after the unlock and before Counted, so the caller finds a free scene but still the
        // old count and time.
        if (onClose) onClose(shown);
        AdManager* m = me.get();
        if (m && shown) m->Counted(AdType::INTERSTITIAL);
      });
}

void AdManager::SkipInterstitial(float seconds) {
  Debugger::Log("AdManager.SkipInterstitialForSeconds : " + InvariantText::Float(seconds));
  if (AdManager* self = Instance()) self->timeOfEndSkip = Now() + seconds;
}

void AdManager::SkipInterstitialOnce() {
  if (AdManager* self = Instance()) self->skipInterstitial = true;
}

void AdManager::Counted(AdType type) {
  // Both values are set before OnClosed, so its listeners read the new ones.
  SetImpressionCount(impressionCount + 1);
  SetLastDisplayTime(Now());
  OnClosed.Invoke(type);
}

// ----- rewarded videos -----

bool AdManager::IsPossibleToShowVideo() {
  GoogleAdMobController* driver = Driver();
  return driver && driver->isVideoAdmobReady();
}

void AdManager::ShowVideo(const std::string&, std::function<void(bool)> onClose, int) {
  AdManager* self = Instance();
  if (!self || !IsPossibleToShowVideo()) {
    if (onClose) onClose(false);
    return;
  }
  self->Video(std::move(onClose));
}

// ShowVideo has already found a driver, which is why Driver() is used here without a null test.
void AdManager::Video(std::function<void(bool)> onClose) {
  OnPrevShow.Invoke(AdType::VIDEO);
  LockScene();
  engine::Ref<AdManager> me(this);
  // The scene stays locked until the player has closed the video.
  Driver()->ShowRewardedAd([me, onClose = std::move(onClose)](bool result) {
    Debugger::LogError("ShowRewardedAd sucess");
    Scene::Unlock();
    // Counted below restarts the intervals too, whatever the result: a zone with interval 0 waits
    // these 10 seconds, one with 60 waits 60.
    SkipInterstitial(10);
    BannerReload();
    if (onClose) onClose(result);
    if (AdManager* m = me.get()) m->Counted(AdType::VIDEO);
  });
}

// ----- banner -----

void AdManager::ShowBanner() {
  if (scene_detail::HoldsAdFree()) return;
  if (GoogleAdMobController* driver = Driver()) driver->ShowBanner();
}

void AdManager::BannerReload() { ShowBanner(); }

void AdManager::HideBanner() {
  if (GoogleAdMobController* driver = Driver()) driver->HideBanner();
}

void AdManager::Stop() {
  Debugger::Log("AdManager.Stop");
  Debugger::LogError("HideBanner");
  HideBanner();
}

int AdManager::GetBannerHeightInPixel() {
  if (scene_detail::HoldsAdFree()) return 0;
  const GoogleAdMobController* driver = Driver();
  // The cast drops the fraction: 96.7 becomes 96.
  return driver ? static_cast<int>(driver->bannerHeight) : 0;
}

// With the configuration gone, no zone is found and the gate refuses until the next Awake.
void AdManager::ResetForTests() { ConfigSlot().reset(); }
