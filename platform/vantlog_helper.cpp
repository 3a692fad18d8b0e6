/*
 * Sends events, times a stage and books play sessions on top of PlayerPrefs and the profile.
 * startStageEvent notes the game time and endStageEvent sends the difference; a pause in between
 * stores the time so far, which the next start reports if no end has deleted it. Awake reads the
 * identity fields and applies consent, Start opens the session clock, and a pause or an unpaused
 * quit closes the session through EndSession.
 */
#include "platform/vantlog_helper.h"

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "sdk/analytics_service.h"

using engine::PlayerPrefs;
using Hollyfen::Debugger;
using Hollyfen::InvariantText;
using Hollyfen::Profile;

namespace {

// startTime and stageName describe a running stage only while loggingStageEvent is true.
struct State {
  bool loggingStageEvent = false;
  std::string stageName;
  float startTime = 0;
  float sessionStartTime = 0;
  bool paused = false;
  std::string prefix;
};

State& S() {
  static State s;
  return s;
}

// The bool exists only so that its initialiser registers the reset while globals are being built.
const bool resetHooked = (engine::Engine::AddResetHook([] { VantlogHelper::ResetForTests(); }), true);

float GameTime() { return engine::Time::time(); }

}  // namespace

void VantlogHelper::logEvent(const std::string& eventName, const std::vector<Value>& values) {
  (void)resetHooked;
  if (!Hollyfen::Platform::CheckAndFixedFirebase()) {
    Debugger::LogError("Can not use Firebasere at LogEventToFirebase...");
    return;
  }
  std::vector<sdk::AnalyticsService::Parameter> parameters;
  parameters.reserve(values.size());
  // Position is the only name a value gets: {"a", nullptr} becomes param_1 "a" and param_2 "".
  // Inserting a value in the middle of a call renames all those after it.
  for (size_t i = 0; i < values.size(); ++i)
    parameters.push_back({"param_" + std::to_string(i + 1), values[i].TextOrEmpty()});
  if (sdk::AnalyticsService::Current().LogEvent(eventName, std::move(parameters)) ==
      sdk::AnalyticsService::Outcome::CollectionDisabled)
    Debugger::Log("VantlogHelper.logEvent " + eventName + " : analytics are off until the player agrees, dropped");
}

void VantlogHelper::ApplyConsent() {
  sdk::AnalyticsService::Current().SetCollectionEnabled(!Hollyfen::Platform::IsConsentGateClosed());
}

// ----- stages -----

void VantlogHelper::startStageEvent(const std::string& stage) {
  // The stored key holds only a time; the name comes from the profile. This report must therefore
  // precede SetLastStageName below, which overwrites that name.
  State& s = S();
  if (PlayerPrefs::HasKey(kInterruptedStageKey)) {
    // The stage an app pause interrupted, in a run that never came back to end it.
    logEvent("clearinfo",
             {"-1", InvariantText::Float(PlayerPrefs::GetFloat(kInterruptedStageKey)), Profile::LastStageName(), "-1"});
    // Deleted even if logEvent dropped the event, so an interrupted stage gets one attempt.
    PlayerPrefs::DeleteKey(kInterruptedStageKey);
  }
  Debugger::Log("VantlogHelper.startStageEvent: " + stage + " T:" + InvariantText::Float(GameTime()));
  // The replaced stage gets no "clearinfo" event; only this assertion mentions it.
  if (s.loggingStageEvent) Debugger::Assert(false, "stageEvent can only one at a time! : " + s.stageName + ":" + stage);
  s.loggingStageEvent = true;
  s.stageName = stage;
  Profile::SetLastStageName(stage);
  s.startTime = GameTime();
}

void VantlogHelper::endStageEvent(bool state, int starCount) {
  State& s = S();
  const float now = GameTime();
  const float elapsed = now - s.startTime;
  Debugger::Log("VantlogHelper.endStageEvent : " + s.stageName + " T:" + InvariantText::Float(now) + "(" +
                InvariantText::Float(elapsed) + ")");
  // Also stops a second end for the same stage, because the first one cleared the flag.
  if (!Debugger::Assert(s.loggingStageEvent, "First, call startStageEvent ")) return;
  s.loggingStageEvent = false;
  // Level_1 cleared after 2 seconds with 3 stars sends "1", "2", "Level_1", "3".
  logEvent("clearinfo",
           {state ? "1" : "0", InvariantText::Float(elapsed), s.stageName, state ? std::to_string(starCount) : "-1"});
  s.stageName.clear();
  // A pause during this stage may have left the key; kept, it would make the next start report a
  // finished stage as interrupted.
  PlayerPrefs::DeleteKey(kInterruptedStageKey);
}

// A reference to the live name, which is empty between stages; copy it to keep it past the next
// stage call.
const std::string& VantlogHelper::StageName() { return S().stageName; }

// ----- sessions -----

float VantlogHelper::ElapseTime() { return GameTime() - S().sessionStartTime; }

void VantlogHelper::Awake() {
  if (Hollyfen::PlatformContext* info = Hollyfen::Context::HFPlatform.get()) {
    appID = info->appID;
    storeName = Hollyfen::StoreTypeName(info->storeType);
  } else {
    // appID and storeName then stay as they were, while the fields below are still filled.
    Debugger::LogError("VantlogHelper: no platform context; it must come first in the module template");
  }
  uuid = Profile::UUID();
  installVersion = Profile::InstallVersion();
  installTime = Profile::InstallTimeStr();
  ApplyConsent();
}

void VantlogHelper::Start() {
  S().sessionStartTime = GameTime();
  Debugger::Log("VantlogHelper.onStartSession");
}

void VantlogHelper::OnApplicationPause(bool paused) {
  State& s = S();
  // Lets OnApplicationQuit see that this session has already been booked.
  s.paused = paused;
  if (!paused) {
    // Restarting the clock on resume keeps the time away out of the session.
    s.sessionStartTime = GameTime();
    return;
  }
  // Kept for the next stage start in case the app is killed while away; a normal end deletes it.
  if (s.loggingStageEvent) PlayerPrefs::SetFloat(kInterruptedStageKey, GameTime() - s.startTime);
  // Comes after the stage time is stored, so that the Save inside covers it too.
  EndSession();
}

void VantlogHelper::OnApplicationQuit() {
  if (!S().paused) OnApplicationPause(true);
}

void VantlogHelper::EndSession() {
  Debugger::Log("VantlogHelper.onEndSession");
  // Called for its effect alone; the result is dropped.
  Profile::DailySessionTime();  // brings today's play time up to date
  Profile::SetAccumSessionTime(Profile::AccumSessionTime());
  Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
  Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
  PlayerPrefs::Save();
}

// ----- the rest -----

void VantlogHelper::SetPrefix(std::string prefix) { S().prefix = std::move(prefix); }

std::string VantlogHelper::Prefix() { return S().prefix; }

void VantlogHelper::ResetForTests() { S() = State{}; }
