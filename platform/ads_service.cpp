/*
 * Forwards ads requests to the installed provider, or falls back to shared local state when there
 * is none. The provider, the recorded calls and the test banner height live in one State object,
 * so a reset clears them together.
 */
#include "platform/ads_service.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/invariant_text.h"

namespace Hollyfen {
namespace {

struct State {
  std::unique_ptr<AdsService::Provider> provider;
  std::vector<std::string> calls;
  float bannerHeight = 0;
};

State& S() {
  // Built on first use, so it is ready even for callers that run during static initialisation.
  static State s;
  return s;
}

// The comma expression registers the hook while statics are initialised and then yields true.
const bool resetHooked = (engine::Engine::AddResetHook([] { AdsService::ResetForTests(); }), true);

AdsService::Provider* Current() { return S().provider.get(); }

}  // namespace

void AdsService::Install(std::unique_ptr<Provider> provider) {
  (void)resetHooked;
  // The previous provider is destroyed here; passing null returns the service to its local
  // fallback.
  S().provider = std::move(provider);
}

bool AdsService::Installed() { return Current() != nullptr; }

void AdsService::AddModuleComponents(engine::GameObject& module) {
  if (Provider* p = Current()) p->AddModuleComponents(module);
}

void AdsService::SkipInterstitial(float seconds) {
  // Returning the void call ends the function, so a forwarded request is not recorded.
  if (Provider* p = Current()) return p->SkipInterstitial(seconds);
  S().calls.push_back("SkipInterstitial " + InvariantText::Float(seconds));
}

void AdsService::Stop() {
  if (Provider* p = Current()) return p->Stop();
  S().calls.push_back("Stop");
}

int AdsService::GetBannerHeightInPixel() {
  if (Provider* p = Current()) return p->GetBannerHeightInPixel();
  return static_cast<int>(S().bannerHeight);
}

void AdsService::InitRewardVideo() {
  if (Provider* p = Current()) return p->InitRewardVideo();
  S().calls.push_back("InitRewardVideo");
}

const std::vector<std::string>& AdsService::Calls() { return S().calls; }

void AdsService::SetBannerHeightInPixel(float pixels) {
  constexpr float kTallest = 1e6f;  // far above any screen, and safe to truncate to an int
  // Zero, negative and NaN heights fail the comparison and become 0.
  S().bannerHeight = pixels > 0 ? std::min(pixels, kTallest) : 0;
}

// A reference obtained earlier from Calls stays valid, but its list is emptied.
void AdsService::ResetForTests() { S() = State{}; }

}  // namespace Hollyfen
