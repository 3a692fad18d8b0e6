#include "platform/standin/ad_manager.h"

#include "engine/engine.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"

namespace {

std::vector<std::string>& Recorded() {
  static std::vector<std::string> calls;
  return calls;
}

std::string Direction(bool isEnter) { return isEnter ? "IN" : "OUT"; }

const bool resetHooked = (engine::Engine::AddResetHook([] { AdManager::ResetForTests(); }), true);

}  // namespace

void AdManager::Awake() { Hollyfen::Context::AdManager = this; }

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  Recorded().push_back("IsPossibleToShowInterstitial " + zone + " " + Direction(isEnter));
  return false;
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) {
  Recorded().push_back("ShowInterstitial " + zone + " " + Direction(isEnter));
  if (onClose) onClose(false);
}

void AdManager::SkipInterstitial(float seconds) {
  Recorded().push_back("SkipInterstitial " + Hollyfen::InvariantText::Float(seconds));
  Hollyfen::Debugger::Log("AdManager.SkipInterstitialForSeconds : " + Hollyfen::InvariantText::Float(seconds));
}

void AdManager::Stop() { Recorded().push_back("Stop"); }

std::vector<std::string> AdManager::Calls() { return Recorded(); }

void AdManager::ResetForTests() { Recorded().clear(); }
