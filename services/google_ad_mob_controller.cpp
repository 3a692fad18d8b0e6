/*
 * Takes adverts through their cycle of load, show and reload on behalf of one surviving driver
 * object. SDK callbacks do not touch the driver directly: they queue a body through OnMain, which
 * looks up `instance` when the body runs. Start requests all three kinds once the SDK is
 * initialised; a loaded interstitial or rewarded ad is stored and given its event handlers, and
 * its close requests the next. The interstitial's path is steered by its loading and on-screen
 * flags and its retry handle, the rewarded ad's by the stored callback and the earned flag, which
 * FinishVideo settles.
 */
#include "services/google_ad_mob_controller.h"

#include <algorithm>

#include "data/data_container.h"
#include "data/level.h"
#include "data/root.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/screen.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/task_manager.h"
#include "scene/scene_state.h"
#include "sdk/banner_view.h"
#include "sdk/interstitial_ad.h"
#include "sdk/mobile_ads.h"
#include "sdk/rewarded_ad.h"

namespace {

using Driver = GoogleAdMobController;

// The comma operator drops the hook call's result and yields true, so initialising this constant
// is what registers the hook.
const bool resetHooked = (engine::Engine::AddResetHook([] { GoogleAdMobController::ResetForTests(); }), true);

// The plain debug log, always written.
void Status(const std::string& line) { engine::Log::Debug(line); }

// A network callback runs on the main thread in the next frame, on the driver of that moment.
template <class Body>
void OnMain(Body body) {
  // The driver is looked up when the task runs, not when it is queued. An event that arrives after
  // the driver has gone is dropped, so no handler meets a destroyed object.
  Hollyfen::TaskManager::ExecuteOnMainThread([body = std::move(body)] {
    if (Driver* driver = Driver::instance.get()) body(*driver);
  });
}

// The network's answer to a load, handed to the main thread.
template <class Ad, class Handle>
auto OnLoaded(Handle handle) {
  // `Ad` must be named by the caller, since it appears only in the returned lambda; `Handle` is
  // deduced. The captured shared pointer keeps the advert alive until the main thread takes it
  // over.
  return [handle](std::shared_ptr<Ad> ad, std::optional<sdk::AdError> error) {
    OnMain([handle, ad, error](Driver& d) { handle(d, ad, error); });
  };
}

// The number of the level being played, counted from 0; -1 before any level has been chosen.
int CurrentLevelNumber() {
  const Data::Root* root = Data::DataContainer<Data::Root>::instance();
  return root && root->currentLevel ? root->currentLevel->levelNumber : -1;
}

}  // namespace

// ----- lifecycle -----

void GoogleAdMobController::Awake() {
  (void)resetHooked;
  // The first driver wins: a later copy destroys its own game object and leaves `instance` alone.
  // Start and OnDestroy make the same comparison, so a rejected copy neither starts the SDK nor
  // clears the real driver's entry.
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  gameObject()->DontDestroyOnLoad();
}

void GoogleAdMobController::Start() {
  if (instance.get() != this) return;
  sdk::MobileAds::SetiOSAppPauseOnBackground(true);
  sdk::MobileAds::SetRequestConfiguration(sdk::RequestConfiguration{-1});
  // Loads wait for the SDK to report that it is ready, and then run on the main thread like the
  // other network events.
  sdk::MobileAds::Initialize([] {
    OnMain([](Driver& d) {
      Status("Initialization complete.");
      d.RequestAndLoadInterstitialAd();
      d.RequestAndLoadRewardedAd();
      d.RequestBannerAd();
    });
  });
}

void GoogleAdMobController::OnDestroy() {
  if (instance.get() != this) return;
  // Cleared first, so that events still queued find no driver and do nothing.
  instance = nullptr;
  if (bannerView) bannerView->Destroy();
}

sdk::AdRequest GoogleAdMobController::Request() const { return sdk::AdRequest{{requestKeyword}}; }

// ----- interstitial -----

bool GoogleAdMobController::isInterstitialAdReady() {
  // A question with a side effect: a "no" also tries to start a load, so asking again later can
  // get a "yes".
  if (interstitialAd && interstitialAd->CanShowAd()) return true;
  RequestAndLoadInterstitialAd();
  return false;
}

void GoogleAdMobController::ShowInterstitialAd(std::function<void()> onShown, std::function<void(bool)> onClosed) {
  OnAdShown = std::move(onShown);
  // The local copy keeps the advert alive through the onClosed call, even if that callback leads
  // to the member being replaced.
  if (std::shared_ptr<sdk::InterstitialAd> ad = interstitialAd; ad && ad->CanShowAd()) {
    // Set before onClosed runs, so a readiness question or load request made inside that callback
    // cannot start a load that would destroy the advert about to show.
    interstitialOnScreen_ = true;
    if (onClosed) onClosed(true);
    ad->Show();
    return;
  }
  if (onClosed) onClosed(false);
  RequestAndLoadInterstitialAd();
  Status("Interstitial ad is not ready yet.");
}

float GoogleAdMobController::BackOffSeconds(int attempt) {
  // Doubles with each failure and stays within 1 to 64 seconds: attempt 1 gives 2, attempt 3 gives
  // 8, attempts 6 and 20 both give 64. The clamp also keeps the shift in range for negative or
  // very large counts.
  return static_cast<float>(1 << std::clamp(attempt, 0, kMaxBackOffExponent));
}

// One load at a time, and never at the cost of an advert that can still be shown or is on screen: a
// retry that comes due after another load succeeded finds the advert and leaves it, and the close of
// the advert on screen starts the next load.
void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  if (interstitialLoading_ || interstitialOnScreen_ || (interstitialAd && interstitialAd->CanShowAd())) return;
  // A load asked for by hand replaces the waiting retry, so the two do not both fire. The exchange
  // empties the handle, which also makes interstitialRetryPending() false.
  if (interstitialRetry_) StopRoutine(std::exchange(interstitialRetry_, {}));
  Status("Requesting Interstitial ad.");
  if (interstitialAd) std::exchange(interstitialAd, nullptr)->Destroy();
  interstitialLoading_ = true;
  sdk::InterstitialAd::Load(InterstitialAdUnitId, Request(),
                            OnLoaded<sdk::InterstitialAd>([](Driver& d, auto ad, auto error) {
                              d.OnInterstitialLoaded(std::move(ad), error);
                            }));
}

void GoogleAdMobController::OnInterstitialLoaded(std::shared_ptr<sdk::InterstitialAd> ad,
                                                 const std::optional<sdk::AdError>& error) {
  // Dropped on success and failure alike; left set, it would make every later request return at
  // once.
  interstitialLoading_ = false;
  if (!error && ad) {
    interstitialRetryAttempt = 0;
    Status("Interstitial ad loaded.");
    interstitialAd = std::move(ad);
    AttachInterstitialEvents(*interstitialAd);
    return;
  }
  // A load can also end with neither advert nor error. That case is retried in the same way but
  // sends no analytics event, as there is no message to report.
  if (error) {
    Status("Interstitial ad failed to load with error: " + error->message);
    LogEvent("ad_google_inter_load_fail", false, InterstitialAdUnitId, &error->message);
  } else {
    Status("Interstitial ad failed to load.");
  }
  // Counted before the delay is worked out, so the first failure after a success waits 2 seconds,
  // the second 4.
  ++interstitialRetryAttempt;
  interstitialRetry_ = StartRoutine(CoRetryInterstitial(BackOffSeconds(interstitialRetryAttempt)));
}

engine::Routine GoogleAdMobController::CoRetryInterstitial(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The handle is emptied before the request; otherwise RequestAndLoadInterstitialAd would find it
  // set and stop the very routine it is being called from.
  interstitialRetry_ = {};
  RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::AttachInterstitialEvents(sdk::InterstitialAd& ad) {
  // The handlers capture the unit id by value and not the advert, so an event that runs a frame
  // later does not depend on the advert still existing.
  const std::string unit = ad.adUnitId();
  ad.onOpened = [unit] {
    OnMain([unit](Driver& d) {
      d.LogEvent("ad_google_inter_diplayed", true, unit);
      Status("Interstitial ad opening.");
      d.OnAdOpeningEvent.Invoke();
      if (OnAdShown) OnAdShown();
    });
  };
  ad.onClosed = [] {
    OnMain([](Driver& d) {
      Status("Interstitial ad closed.");
      // Must come before the request, which returns at once while this flag is set.
      d.interstitialOnScreen_ = false;
      d.RequestAndLoadInterstitialAd();
    });
  };
  ad.onImpression = [unit] {
    OnMain([unit](Driver& d) {
      d.LogEvent("ad_google_inter_recorded", true, unit);
      Status("Interstitial ad recorded an impression.");
    });
  };
  ad.onClicked = [unit] {
    OnMain([unit](Driver& d) {
      d.LogEvent("ad_google_inter_clicked", false, unit);
      Status("Interstitial ad recorded a click.");
    });
  };
  // No load here: the next readiness question starts one.
  ad.onFailedToShow = [unit](const sdk::AdError& error) {
    OnMain([unit, message = error.message](Driver& d) {
      // Lowered here too, since an advert that failed to show may send no close, and the flag
      // would then block further loads.
      d.interstitialOnScreen_ = false;
      d.LogEvent("ad_google_inter_display_fail", false, unit, &message);
      Status("Interstitial ad failed to show with error: " + message);
    });
  };
  ad.onPaid = [](const sdk::AdValue&) {};
}

// ----- rewarded -----

bool GoogleAdMobController::isVideoAdmobReady() {
  if (rewardedAd && rewardedAd->CanShowAd()) return true;
  RequestAndLoadRewardedAd();
  return false;
}

void GoogleAdMobController::ShowRewardedAd(std::function<void(bool)> callback) {
  // Callback and earned flag are set before anything else, so a reward left from an earlier video
  // cannot pay for this one and FinishVideo has a handler to call on each path.
  OnFinishVideo = std::move(callback);
  rewardEarned_ = false;
  if (!rewardedAd) {
    RequestAndLoadRewardedAd();
    Status("Rewarded ad is not ready yet.");
    FinishVideo(false);  // every caller hears back once
    return;
  }
  rewardedAd->Show([](const sdk::Reward& reward) {
    OnMain([amount = reward.amount](Driver& d) {
      Status("Rewarded ad granted a reward: " + Hollyfen::InvariantText::Double(amount));
      // Only noted here; the caller hears of it when the close event passes the flag to
      // FinishVideo.
      d.rewardEarned_ = true;
    });
  });
}

// The previous ad stays until a new one has arrived; a failed load is left for the next question.
void GoogleAdMobController::RequestAndLoadRewardedAd() {
  Status("Requesting Rewarded ad.");
  sdk::RewardedAd::Load(RewardedAdUnitId, Request(), OnLoaded<sdk::RewardedAd>([](Driver& d, auto ad, auto error) {
                          d.OnRewardedLoaded(std::move(ad), error);
                        }));
}

void GoogleAdMobController::OnRewardedLoaded(std::shared_ptr<sdk::RewardedAd> ad,
                                             const std::optional<sdk::AdError>& error) {
  // On failure `rewardedAd` is left untouched, whatever it holds. As with the interstitial, only a
  // failure that carries an error is logged to analytics.
  if (error) {
    Status("Rewarded ad failed to load with error: " + error->message);
    LogEvent("ad_google_rewarded_load_fail", false, RewardedAdUnitId, &error->message);
  } else if (!ad) {
    Status("Rewarded ad failed to load.");
  } else {
    Status("Rewarded ad loaded.");
    rewardedAd = std::move(ad);
    AttachRewardedEvents(*rewardedAd);
  }
}

void GoogleAdMobController::AttachRewardedEvents(sdk::RewardedAd& ad) {
  const std::string unit = ad.adUnitId();
  ad.onOpened = [unit] {
    OnMain([unit](Driver& d) {
      d.LogEvent("ad_google_rewarded_diplayed", false, unit);
      Status("Rewarded ad opening.");
      d.OnAdOpeningEvent.Invoke();
    });
  };
  // Pays only a video watched to the end: the reward report comes before the close.
  ad.onClosed = [] {
    OnMain([](Driver& d) {
      Status("Rewarded ad closed.");
      d.OnAdClosedEvent.Invoke();
      // The flag is passed by value, so FinishVideo can clear it and still report the right
      // result. The next load is requested after the caller has been answered.
      d.FinishVideo(d.rewardEarned_);
      d.RequestAndLoadRewardedAd();
    });
  };
  ad.onImpression = [] { OnMain([](Driver&) { Status("Rewarded ad recorded an impression."); }); };
  ad.onClicked = [unit] {
    OnMain([unit](Driver& d) {
      d.LogEvent("ad_google_rewarded_clicked", false, unit);
      Status("Rewarded ad recorded a click.");
    });
  };
  ad.onFailedToShow = [unit](const sdk::AdError& error) {
    OnMain([unit, message = error.message](Driver& d) {
      d.LogEvent("ad_google_rewarded_display_fail", false, unit);
      Status("Rewarded ad failed to show with error: " + message);
      d.FinishVideo(false);
    });
  };
  ad.onPaid = [](const sdk::AdValue&) {};
}

void GoogleAdMobController::FinishVideo(bool result) {
  rewardEarned_ = false;
  // The member is emptied before the call. A second finish for the same video then does nothing,
  // and a callback that starts another video can store its own handler without having it wiped
  // afterwards.
  if (std::function<void(bool)> done = std::exchange(OnFinishVideo, nullptr)) done(result);
}

// ----- banner -----

void GoogleAdMobController::RequestBannerAd() {
  Status("Requesting Banner ad.");
  // Checked at each request, retries included, so the retry chain ends here once the player is
  // ad-free. A banner that already exists is not removed by this return.
  if (scene_detail::HoldsAdFree()) return;
  if (bannerView) std::exchange(bannerView, nullptr)->Destroy();
  // The orientation is taken at the moment of the request, and a square screen counts as portrait:
  // 640 x 960 gives true, 960 x 640 false.
  const bool portrait = engine::Screen::height() >= engine::Screen::width();
  bannerView = sdk::BannerView::Create(BannerAdUnitId, sdk::AdSize{sdk::AdSize::Kind::AnchoredAdaptive, portrait},
                                       sdk::AdPosition::Bottom);
  // Handlers go on before LoadAd, so the outcome of the load cannot arrive unheard.
  AttachBannerEvents(*bannerView);
  bannerView->LoadAd(Request());
}

void GoogleAdMobController::AttachBannerEvents(sdk::BannerView& banner) {
  // A weak pointer, because the handler is stored in the banner itself: a shared one would make
  // the banner own itself and never be freed.
  std::weak_ptr<sdk::BannerView> view = banner.weak_from_this();
  banner.onLoaded = [view] {
    OnMain([view](Driver& d) {
      Status("Banner ad loaded.");
      // The height is stored before OnBannerLoaded fires, so listeners can read the new value. If
      // the banner was replaced in the meantime, the lock fails and bannerHeight keeps its earlier
      // value.
      if (std::shared_ptr<sdk::BannerView> loaded = view.lock()) d.bannerHeight = loaded->GetHeightInPixels();
      OnBannerLoaded.Invoke();
    });
  };
  banner.onLoadFailed = [](const sdk::AdError& error) {
    OnMain([message = error.message](Driver& d) {
      Status("Banner ad failed to load with error: " + message);
      d.OnAdFailedToLoadEvent.Invoke();
      d.StartRoutine(d.CoRetryBanner());
    });
  };
  banner.onImpression = [] { OnMain([](Driver&) { Status("Banner ad recorded an impression."); }); };
  banner.onClicked = [] { OnMain([](Driver&) { Status("Banner ad recorded a click."); }); };
  banner.onOpened = [] {
    OnMain([](Driver& d) {
      Status("Banner ad opening.");
      d.OnAdOpeningEvent.Invoke();
    });
  };
  banner.onClosed = [] {
    OnMain([](Driver& d) {
      Status("Banner ad closed.");
      d.OnAdClosedEvent.Invoke();
    });
  };
  banner.onPaid = [](const sdk::AdValue&) {};
}

engine::Routine GoogleAdMobController::CoRetryBanner() {
  co_await engine::WaitForSeconds{kBannerRetrySeconds};
  // Goes through the full request, so the failed view is destroyed and a new one built for the
  // current orientation rather than loaded again.
  RequestBannerAd();
}

void GoogleAdMobController::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void GoogleAdMobController::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// ----- analytics -----

// `level` is the level being played for the two display events, else the stored "level" (which nothing
// in the game writes, so 1).
void GoogleAdMobController::LogEvent(const std::string& name, bool currentLevel, const std::string& adUnitId,
                                     const std::string* errorInfo) {
  AdEvent event{name, {}};
  // Parameters go out in a fixed order: level, errorInfo when there is one, adUnitId. A display
  // event during level 7 sends 7, or -1 when no level is chosen; other events send the stored
  // value, 1 by default.
  event.parameters.push_back({"level", currentLevel ? CurrentLevelNumber() : engine::PlayerPrefs::GetInt("level", 1)});
  if (errorInfo) event.parameters.push_back({"errorInfo", *errorInfo});
  event.parameters.push_back({"adUnitId", adUnitId});
  // With no receiver set, the event is dropped and not kept for later.
  if (logAdEvent) logAdEvent(event);
}

void GoogleAdMobController::ResetForTests() {
  // Resets the static members only; adverts, flags and the retry handle belong to the driver
  // object and are not touched here.
  instance = nullptr;
  OnBannerLoaded.Clear();
  OnAdShown = nullptr;
  logAdEvent = nullptr;
}
