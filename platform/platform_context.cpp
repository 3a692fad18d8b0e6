/*
 * Awake publishes the component, settles the first run and the two stored dates, logs the banner
 * and starts the endless sampling routine, plus the echo routine when the profile asks for it.
 * Quitting overwrites "lastPlayed", so the next Awake reads the time the previous run ended. The
 * touch source is shared static state that the engine's reset hook clears.
 */
#include "platform/platform_context.h"

#include <cfenv>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/native_interface.h"
#include "platform/profile.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

// An empty function means that no source is installed and the engine's input is read.
PlatformContext::TouchSource& Touches() {
  static PlatformContext::TouchSource source;
  return source;
}

std::optional<PlatformContext::Touch> FirstEngineTouch() {
  if (engine::Input::touchCount() == 0) return std::nullopt;
  const engine::Touch t = engine::Input::GetTouch(0);
  return PlatformContext::Touch{engine::TouchPhaseName(t.phase), t.position.x, t.position.y};
}

std::string Now() { return engine::WallClock::UtcNow().ToString(PlatformContext::kDateForm); }

// The initialiser of this file-level constant registers the hook during static initialisation,
// without any call from other code.
const bool resetHooked = (engine::Engine::AddResetHook([] { PlatformContext::ResetForTests(); }), true);

}  // namespace

// Answers the current time both for a missing key and for text that does not parse; *present is
// false in both cases, and only the second logs an error.
engine::DateTime PlatformContext::ReadStoredDate(const char* key, bool* present) {
  *present = engine::PlayerPrefs::HasKey(key);
  if (!*present) return engine::WallClock::UtcNow();
  std::string text = engine::PlayerPrefs::GetString(key);
  if (auto parsed = engine::DateTime::ParseExact(text, kDateForm, engine::DateTimeKind::Utc)) return *parsed;
  Debugger::LogError(std::string("PlatformContext: the stored \"") + key + "\" is not a date: " + text);
  *present = false;
  return engine::WallClock::UtcNow();
}

void PlatformContext::Awake() {
  // Filled first, so the calls further down and components woken after this one can find the
  // context through the slot.
  Context::HFPlatform = this;

  // First run is decided once per installation: the marker is stored now, so a run that is killed
  // instead of quitting does not make the next one a first run again.
  isFirstRun = !engine::PlayerPrefs::HasKey("lastPlayed");
  bool stored = false;
  lastPlayed = ReadStoredDate("lastPlayed", &stored);
  bool dirty = false;
  // The key is missing here, so lastPlayed already holds the current time. Later runs leave the
  // stored text alone until they quit.
  if (isFirstRun) {
    engine::PlayerPrefs::SetString("lastPlayed", lastPlayed.ToString(kDateForm));
    dirty = true;
  }
  installed = ReadStoredDate("installed", &stored);
  // Covers a missing date and an unreadable one: either way the current time becomes the install
  // date.
  if (!stored) {
    engine::PlayerPrefs::SetString("installed", installed.ToString(kDateForm));
    dirty = true;
  }
  if (dirty) engine::PlayerPrefs::Save();

  // The boot lines are detail for developers: in the log on every boot, on the console only when asked.
  engine::Log::Debug("Initialize Debugger");
  engine::Log::Debug("Debugger.EnableLocalLog:" + InvariantText::Bool(Debugger::EnableLocalLog()));

  std::string banner = "============================================================\n\t" + appID + " (" +
                       NativeInterface::GetBundleIdentifier() + ") Version: " + NativeInterface::GetBundleVersion() +
                       "[r" + revision + "/" + sharedRevision + "]";
  if (Debugger::EnableLocalLog()) banner += "\n\tADID: " + Profile::ADID();
  banner += "\n\tScreen - Width: " + std::to_string(sdk::Device::ScreenWidth()) +
            ", Height: " + std::to_string(sdk::Device::ScreenHeight()) +
            "\n============================================================";
  engine::Log::Debug(banner);

  if (Profile::IsEchoInput()) {
    Debugger::Log("IsEchoInput");
    StartRoutine(CoEchoInput());
  }
  StartRoutine(CoSampleFrameRate());
}

void PlatformContext::OnApplicationQuit() {
  Debugger::Log("OnApplicationQuit : recoverPoint:" + recoverPoint);
  engine::PlayerPrefs::SetString("lastPlayed", Now());
}

engine::Routine PlatformContext::CoEchoInput() {
  echoRunning_ = true;
  for (;;) {
    // Refers to the static itself, so a source installed while the routine runs is used from the
    // next frame on.
    const TouchSource& source = Touches();
    if (std::optional<Touch> t = source ? source() : FirstEngineTouch())
      Debugger::Log("EI] " + t->phase + " (" + InvariantText::Float(t->x) + "," + InvariantText::Float(t->y) + ")");
    co_await engine::NextFrame{};
  }
}

engine::Routine PlatformContext::CoSampleFrameRate() {
  for (;;) {
    int frames = engine::Time::frameCount();
    double since = engine::Time::realtimeSinceStartupAsDouble();
    // The window's real length is measured, not assumed to be two seconds, so a late wake-up still
    // gives a true average: 150 frames in 2.5 seconds is 60.
    co_await engine::WaitForSeconds{2};
    double seconds = engine::Time::realtimeSinceStartupAsDouble() - since;
    // Avoids dividing by zero or a negative span; the next pass opens a new window with fresh
    // counts.
    if (seconds <= 0) continue;
    // Nearest integer, halves to even (the default rounding mode).
    double fps = std::nearbyint((engine::Time::frameCount() - frames) / seconds);
    Profile::UpdateFPSHistory(static_cast<float>(fps));
  }
}

void PlatformContext::SetTouchSource(TouchSource source) { Touches() = std::move(source); }

// Emptying the function returns the echo to the engine's touches.
void PlatformContext::ResetForTests() { Touches() = nullptr; }

}  // namespace Hollyfen
