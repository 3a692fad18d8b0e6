#pragma once
// The stand-in ads network: no vendor SDK and no network, only what the game's ads driver expects of
// one. Each load takes the next scripted outcome of its ad kind (a filled request when none is
// scripted); completions and ad events arrive on the SDK's callback thread. Off the phone nothing is
// drawn unless demo mode is on (the running game): then a shown ad is a full-screen card that says it
// is a stand-in and closes after a few seconds or at its close button, and a loaded banner is a strip
// of fixed height at the bottom of the screen. Tests drive the ad on screen by hand instead.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ad_types.h"

namespace sdk {

class FullScreenAd;
class BannerView;

class AdsStandIn {
 public:
  // The banner's height in pixels of the authored 960-pixel-high screen, scaled with the real one.
  static constexpr float kBannerDesignHeight = 96;
  static constexpr float kDesignScreenHeight = 960;
  // How long a demo card runs before it closes by itself (a rewarded one earns its reward then).
  static constexpr float kDemoSeconds = 5;

  // Outcomes for the coming loads of one kind, in order, after those already scripted.
  static void ScriptLoads(AdKind kind, std::vector<LoadOutcome> outcomes);
  static int ScriptedLoads(AdKind kind);
  // The next load of that kind; a filled request when nothing is scripted.
  static LoadOutcome NextOutcome(AdKind kind);
  // The next show of that kind fails with the message instead of showing.
  static void ScriptShowFailure(AdKind kind, std::string message);
  static std::optional<std::string> TakeShowFailure(AdKind kind);

  // The full-screen ad on screen, if any.
  static std::shared_ptr<FullScreenAd> ShownAd();
  static void SetShownAd(const std::shared_ptr<FullScreenAd>& ad);
  // The player taps the ad on screen / closes it; a rewarded ad watched to the end earns its reward first.
  static void ClickShownAd();
  static void FinishShownAd(bool watchedToEnd);

  // The banner created last, and its measured height once loaded: the design height scaled to the
  // screen in demo mode, else what a test set (0 by default).
  static std::shared_ptr<BannerView> CurrentBanner();
  static void SetCurrentBanner(const std::shared_ptr<BannerView>& banner);
  static float BannerHeightInPixels();
  static void SetBannerHeightInPixels(float pixels);
  static void ClickBanner();

  static bool DemoMode();
  static void SetDemoMode(bool on);
  // Where the demo's texts come from, by key ("ad_standin_title" ...); without one the key shows.
  static void SetTextSource(std::function<std::string(std::string_view key)> source);
  static std::string Text(std::string_view key);

  // Every call the game made outside demo mode, in order ("Load Interstitial unit-1 (keyword)", ...).
  static const std::vector<std::string>& Journal();
  static void Record(std::string call);

  // Onto the SDK's callback thread; any thread.
  static void Post(std::function<void()> delivery);
  // Calls a copy of the handler (when set) on the callback thread, so later changes to it do not race.
  template <class... Args, class... Values>
  static void Raise(const std::function<void(Args...)>& handler, Values... values) {
    if (handler) Post([handler, values...] { handler(values...); });
  }
  // Waits until every delivery posted so far has been made.
  static void Drain();
  // Held, deliveries wait for Drain: a test then decides in which frame the network answers.
  static void SetHeld(bool held);

  // Nothing scripted, nothing on screen, demo mode off, nothing held; waits for the callback thread and
  // stops it.
  static void Reset();
};

}  // namespace sdk
