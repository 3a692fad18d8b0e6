#pragma once
// The front for the game's one haptic effect, behind the player's stored switch "Haptic.enableHaptic"
// (on unless the stored value is something other than 1). Main thread only.

#include <string_view>

namespace Hollyfen {

class HapticHelper {
 public:
  static constexpr std::string_view enableHapticKey = "Haptic.enableHaptic";

  static bool EnableHaptic();
  // Stores and flushes only a change.
  static void SetEnableHaptic(bool on);
  // The device's selection preset, when haptics are on.
  static void PlayLightHaptic();

  static void ResetForTests();
};

}  // namespace Hollyfen
