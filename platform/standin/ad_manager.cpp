/*
 * Refuses interstitials while appending a line of text for those calls and for Stop to a static
 * list, which Calls copies out. The banner height is a second static value: its setter clamps it
 * and its getter truncates it, unless the wallet holds "adfree". An engine reset hook empties
 * both, so no state passes from one test to the next.
 */
#include "platform/standin/ad_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"

namespace {

std::vector<std::string>& Recorded() {
  static std::vector<std::string> calls;
  return calls;
}

float& BannerHeight() {
  static float pixels = 0;
  return pixels;
}

std::string Direction(bool isEnter) { return isEnter ? "IN" : "OUT"; }

// The comma expression registers the hook while this constant is initialised, so no start-up code
// has to call it.
const bool resetHooked = (engine::Engine::AddResetHook([] { AdManager::ResetForTests(); }), true);

}  // namespace

void AdManager::Awake() { Hollyfen::Context::AdManager = this; }

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  Recorded().push_back("IsPossibleToShowInterstitial " + zone + " " + Direction(isEnter));
  return false;
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  Recorded().push_back("ShowInterstitial " + zone + " " + Direction(isEnter));
  // Calling an empty std::function throws, so a caller may leave the callback out.
  if (onClose) onClose(false);
}

void AdManager::SkipInterstitial(float seconds) {
  Recorded().push_back("SkipInterstitial " + Hollyfen::InvariantText::Float(seconds));
  Hollyfen::Debugger::Log("AdManager.SkipInterstitialForSeconds : " + Hollyfen::InvariantText::Float(seconds));
}

void AdManager::Stop() { Recorded().push_back("Stop"); }

int AdManager::GetBannerHeightInPixel() {
  // Without a wallet there is nothing to hold "adfree" (and asking would only log that it is missing).
  if (Hollyfen::Wallet::IsValid() && Hollyfen::Wallet::GetItemCount("adfree") > 0) return 0;
  return static_cast<int>(BannerHeight());
}

void AdManager::SetBannerHeightInPixel(float pixels) {
  constexpr float kTallest = 1e6f;  // far above any screen, and safe to truncate to an int
  // NaN and negatives fail the comparison and become 0; 2e6 is stored as 1e6, and 120.7 is kept
  // whole and read back as 120.
  BannerHeight() = pixels > 0 ? std::min(pixels, kTallest) : 0;
}

std::vector<std::string> AdManager::Calls() { return Recorded(); }

void AdManager::ResetForTests() {
  Recorded().clear();
  BannerHeight() = 0;
}
