/*
 * Keeps what a test or the demo has set up for the ads (load outcomes, show failures, the ad and
 * banner on screen, texts, the journal) and runs the thread that delivers their callbacks. The
 * scripted and on-screen state sits in one State without a lock, for the main thread. The callback
 * thread and its held flag are behind a mutex, because Post may come from any thread. Reset stops
 * the thread first and clears the state after that.
 */
#include "sdk/ads_stand_in.h"

#include <array>
#include <deque>
#include <mutex>

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "sdk/banner_view.h"
#include "sdk/callback_thread.h"
#include "sdk/full_screen_ad.h"
#include "sdk/rewarded_ad.h"

namespace sdk {
namespace {

// Index turns an AdKind straight into an array index with no range check, so its values must stay
// within 0 to 2.
constexpr size_t kKinds = 3;

// Main-thread state: scripts, what is on screen, the journal.
struct State {
  std::array<std::deque<LoadOutcome>, kKinds> loads;
  std::array<std::optional<std::string>, kKinds> showFailures;
  // Weak, so this state does not keep an ad or a banner alive: once its last owner lets go, lock()
  // gives null.
  std::weak_ptr<FullScreenAd> shown;
  std::weak_ptr<BannerView> banner;
  float scriptedBannerHeight = 0;
  bool demo = false;
  std::function<std::string(std::string_view)> texts;
  std::vector<std::string> journal;
};

State& S() {
  static State s;
  return s;
}

// The callback thread is made on first use and stopped (after its last delivery) by a reset.
std::mutex& ThreadMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<CallbackThread>& Thread() {
  static std::unique_ptr<CallbackThread> thread;
  return thread;
}

// Kept apart from the thread so that SetHeld also works before the first Post, which hands the
// flag to the thread it makes.
bool& Held() {
  static bool held = false;
  return held;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AdsStandIn::Reset(); }), true);

size_t Index(AdKind kind) { return static_cast<size_t>(kind); }

}  // namespace

void AdsStandIn::ScriptLoads(AdKind kind, std::vector<LoadOutcome> outcomes) {
  (void)resetHooked;
  auto& queue = S().loads[Index(kind)];
  queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

int AdsStandIn::ScriptedLoads(AdKind kind) { return static_cast<int>(S().loads[Index(kind)].size()); }

LoadOutcome AdsStandIn::NextOutcome(AdKind kind) {
  auto& queue = S().loads[Index(kind)];
  if (queue.empty()) return LoadOutcome::Filled();
  LoadOutcome next = std::move(queue.front());
  queue.pop_front();
  return next;
}

void AdsStandIn::ScriptShowFailure(AdKind kind, std::string message) {
  // Show failures do not queue as load outcomes do: a second message set before the show replaces
  // the first.
  S().showFailures[Index(kind)] = std::move(message);
}

std::optional<std::string> AdsStandIn::TakeShowFailure(AdKind kind) {
  return std::exchange(S().showFailures[Index(kind)], std::nullopt);
}

std::shared_ptr<FullScreenAd> AdsStandIn::ShownAd() { return S().shown.lock(); }

void AdsStandIn::SetShownAd(const std::shared_ptr<FullScreenAd>& ad) { S().shown = ad; }

void AdsStandIn::ClickShownAd() {
  if (std::shared_ptr<FullScreenAd> ad = ShownAd()) ad->Click();
}

void AdsStandIn::FinishShownAd(bool watchedToEnd) {
  // The local pointer keeps the ad alive through both calls. EarnReward must come before Close, so
  // that the reward is reported ahead of the closing.
  std::shared_ptr<FullScreenAd> ad = ShownAd();
  if (!ad) return;
  if (watchedToEnd && ad->kind() == AdKind::Rewarded) static_cast<RewardedAd&>(*ad).EarnReward();
  ad->Close();
}

std::shared_ptr<BannerView> AdsStandIn::CurrentBanner() { return S().banner.lock(); }

void AdsStandIn::SetCurrentBanner(const std::shared_ptr<BannerView>& banner) { S().banner = banner; }

// In demo mode the scripted height is ignored and the scaled one is cut to whole pixels: a screen
// 485 high gives 96 * 485 / 960 = 48.5, so 48.
float AdsStandIn::BannerHeightInPixels() {
  if (!S().demo) return S().scriptedBannerHeight;
  return static_cast<float>(static_cast<int>(kBannerDesignHeight * engine::Screen::height() / kDesignScreenHeight));
}

void AdsStandIn::SetBannerHeightInPixels(float pixels) { S().scriptedBannerHeight = pixels > 0 ? pixels : 0; }

void AdsStandIn::ClickBanner() {
  if (std::shared_ptr<BannerView> banner = CurrentBanner()) banner->Click();
}

bool AdsStandIn::DemoMode() { return S().demo; }

void AdsStandIn::SetDemoMode(bool on) { S().demo = on; }

void AdsStandIn::SetTextSource(std::function<std::string(std::string_view key)> source) {
  S().texts = std::move(source);
}

std::string AdsStandIn::Text(std::string_view key) { return S().texts ? S().texts(key) : std::string(key); }

const std::vector<std::string>& AdsStandIn::Journal() { return S().journal; }

// The running game (demo mode) keeps no record, so a long session does not pile one up.
void AdsStandIn::Record(std::string call) {
  if (!S().demo) S().journal.push_back(std::move(call));
}

void AdsStandIn::Post(std::function<void()> delivery) {
  std::lock_guard lock(ThreadMutex());
  if (!Thread()) Thread() = std::make_unique<CallbackThread>(Held());
  // Still under the lock, so a Reset on the main thread cannot take the thread away between the
  // check and this call.
  Thread()->Post(std::move(delivery));
}

void AdsStandIn::Drain() {
  CallbackThread* thread = nullptr;
  {
    std::lock_guard lock(ThreadMutex());
    thread = Thread().get();
  }
  // Not under the lock, so a delivery may post; only the main thread resets, so the thread stays.
  if (thread) thread->Drain();
}

void AdsStandIn::SetHeld(bool held) {
  std::lock_guard lock(ThreadMutex());
  Held() = held;
  if (Thread()) Thread()->SetHeld(held);
}

void AdsStandIn::Reset() {
  std::unique_ptr<CallbackThread> stopping;
  {
    std::lock_guard lock(ThreadMutex());
    // Leaves the slot empty, so the next Post makes a new thread, which starts with the cleared
    // held flag.
    stopping = std::move(Thread());
    Held() = false;
  }
  stopping.reset();  // outside the lock: its last deliveries may post again
  S() = State{};
}

}  // namespace sdk
