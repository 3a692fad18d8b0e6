/*
 * Caches the haptics switch in one State, filled from PlayerPrefs by the first call that needs it;
 * later calls read the cached value.
 */
#include "platform/haptic_helper.h"

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "sdk/haptics.h"

namespace Hollyfen {
namespace {

struct State {
  bool loaded = false;
  bool enableHaptic = true;
};

State& S() {
  static State s;
  return s;
}

State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    s.enableHaptic = engine::PlayerPrefs::GetInt(HapticHelper::enableHapticKey, 1) == 1;
    s.loaded = true;
  }
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { HapticHelper::ResetForTests(); }), true);

}  // namespace

bool HapticHelper::EnableHaptic() { return Loaded().enableHaptic; }

void HapticHelper::SetEnableHaptic(bool on) {
  // Loading first makes the comparison below run against the stored value instead of the default.
  State& s = Loaded();
  if (s.enableHaptic == on) return;
  s.enableHaptic = on;
  engine::PlayerPrefs::SetInt(enableHapticKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void HapticHelper::PlayLightHaptic() {
  if (Loaded().enableHaptic) sdk::Haptics::PlaySelectionPreset();
}

// A fresh State has loaded false, so the next call reads the preference again.
void HapticHelper::ResetForTests() { S() = State{}; }

}  // namespace Hollyfen
