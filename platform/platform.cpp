#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/alert_presenter.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/module.h"
#include "platform/native_interface.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "platform/vantlog_helper.h"
#include "platform/vantlog_light.h"
#include "platform/task_runner.h"
#include "sdk/dependency_check.h"

namespace Hollyfen {
namespace {

std::atomic<bool> checkAndFixedFirebase{false};

const bool resetHooked = (engine::Engine::AddResetHook([] { Platform::ResetForTests(); }), true);

}  // namespace

void Platform::Init() {
  // The set-ups lean on each other in one direction only: the bridge needs nothing; the logging set-up
  // needs the bridge and the consent gate (bridge and store); the profile needs the logging; the
  // module's components need all three and the runner. So they run in that order, each once.
  NativeInterface::Init();
  Debugger::Init();
  TaskRunner::Instance();

  // Completes on a worker thread and touches nothing but the flag (and the thread-safe log).
  sdk::DependencyCheck::Current().CheckAndFixDependenciesAsync([](const std::string& status) {
    if (status == "available") {
      checkAndFixedFirebase = true;
      engine::Log::Error("xxx + checkAndFixedFirebase true ");
    } else {
      checkAndFixedFirebase = false;
    }
  });
  Module::Init();
  Profile::Init();
}

bool Platform::CheckAndFixedFirebase() { return checkAndFixedFirebase.load(); }
void Platform::SetCheckAndFixedFirebase(bool value) { checkAndFixedFirebase = value; }

PlatformContext* Platform::Info() { return Context::HFPlatform.get(); }
engine::GameObject* Platform::Holder() { return Module::Holder(); }

bool Platform::IsGDPRAgreed() { return engine::PlayerPrefs::GetInt("GDPR_Agreed", 0) != 0; }

void Platform::SetIsGDPRAgreed(bool agreed) {
  engine::PlayerPrefs::SetInt("GDPR_Agreed", agreed ? 1 : 0);
  engine::PlayerPrefs::Save();
  VantlogLight::logEvent("GDPR_Agreed", {InvariantText::Bool(agreed)});
  VantlogHelper::ApplyConsent();
}

bool Platform::IsEURegion(std::string_view regionCode) {
  std::string code(regionCode);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(EUCountries.begin(), EUCountries.end(), code) != EUCountries.end();
}

bool Platform::IsEU() { return IsEURegion(NativeInterface::GetCurrentLocaleID()); }

bool Platform::IsConsentGateClosed() { return IsEU() && !IsGDPRAgreed(); }

void Platform::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative, std::function<void(bool)> callback) {
  AlertPresenter::Present({title, message, positive, negative}, std::move(callback));
}

void Platform::BroadcastMessage(std::string_view name, const std::any& argument) {
  std::vector<engine::Ref<engine::GameObject>> roots;
  for (engine::GameObject* go : engine::Engine::Get().AllRootObjects()) roots.emplace_back(go);
  for (auto& r : roots)
    if (engine::GameObject* go = r.get())
      go->BroadcastMessage(name, argument, engine::SendMessageOptions::DontRequireReceiver);
}

void Platform::SetRecoverPoint(std::string_view name) {
  if (PlatformContext* info = Info()) info->recoverPoint = std::string(name);
}

void Platform::ResetForTests() { checkAndFixedFirebase = false; }

}  // namespace Hollyfen
