/*
 * Takes the application's identity from the platform context and the profile at wake-up and starts
 * the session clock there. Later events go to a list in memory, provided the analytics service is
 * ready. Clock, prefix and events are static and shared, while the identity strings belong to the
 * component.
 */
#include "platform/standin/vantlog_helper.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"

namespace {

struct State {
  // Negative means no session, because 0 is a possible start time.
  double sessionStart = -1;
  std::string prefix;
  std::vector<VantlogHelper::Event> events;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { VantlogHelper::ResetForTests(); }), true);

}  // namespace

void VantlogHelper::Awake() {
  // A missing context costs only the app id and store name; the profile fields and the session
  // clock are still set.
  if (Hollyfen::PlatformContext* info = Hollyfen::Context::HFPlatform.get()) {
    appID = info->appID;
    storeName = Hollyfen::StoreTypeName(info->storeType);
  } else {
    Hollyfen::Debugger::LogError("VantlogHelper: no platform context; it must come first in the module template");
  }
  // The session's identity, as the analytics service is told it.
  uuid = Hollyfen::Profile::UUID();
  installVersion = Hollyfen::Profile::InstallVersion();
  installTime = Hollyfen::Profile::InstallTimeStr();
  S().sessionStart = engine::Time::timeAsDouble();
}

void VantlogHelper::OnApplicationQuit() {
  using Hollyfen::Profile;
  Profile::DailySessionTime();
  Profile::SetAccumSessionTime(Profile::AccumSessionTime());
  Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
  Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
}

void VantlogHelper::logEvent(const std::string& name, const std::vector<std::string>& values) {
  if (!Hollyfen::Platform::CheckAndFixedFirebase()) {
    Hollyfen::Debugger::LogError("VantlogHelper.logEvent " + name + " : the analytics service is not ready, dropped");
    return;
  }
  Event e{name, {}};
  // Names count from 1, so {"12", ""} becomes param_1 = "12" and param_2 = "". The map orders its
  // keys as text, which puts param_10 before param_2.
  for (size_t i = 0; i < values.size(); ++i) e.parameters["param_" + std::to_string(i + 1)] = values[i];
  S().events.push_back(std::move(e));
}

float VantlogHelper::ElapseTime() {
  if (S().sessionStart < 0) return 0;
  // Subtracting in double and narrowing only the difference keeps precision when the clock is
  // large.
  return static_cast<float>(engine::Time::timeAsDouble() - S().sessionStart);
}

void VantlogHelper::SetPrefix(std::string prefix) { S().prefix = std::move(prefix); }

std::string VantlogHelper::Prefix() { return S().prefix; }

std::vector<VantlogHelper::Event> VantlogHelper::Events() { return S().events; }

void VantlogHelper::ResetForTests() { S() = State{}; }
