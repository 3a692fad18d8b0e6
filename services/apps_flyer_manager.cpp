/*
 * Wakes the attribution shell, which holds back for an EU player who has not agreed and otherwise
 * publishes itself in Context and creates the object that hears conversion messages.
 */
#include "services/apps_flyer_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/context.h"
#include "platform/platform.h"
#include "services/apps_flyer_tracker_callbacks.h"

namespace {

// Hooked during static initialisation, so an engine reset also resets the static campaign name.
const bool resetHooked = (engine::Engine::AddResetHook([] { AppsFlyerManager::ResetForTests(); }), true);

}  // namespace

void AppsFlyerManager::Awake() {
  (void)resetHooked;
  if ((Hollyfen::Platform::IsEU() && !Hollyfen::Platform::IsGDPRAgreed()) || _isInitialized) return;
  Initialize();
}

void AppsFlyerManager::Initialize() {
  engine::Log::Info("AppsFlyer::Initialize()");
  Hollyfen::Context::AppsFlyerHelper = this;
  engine::GameObject::Create(kCallbacksName)->AddComponent<AppsFlyerTrackerCallbacks>();
  _isInitialized = true;
}

void AppsFlyerManager::ResetForTests() { CampaignName = "none"; }
