#pragma once
// The device's haptic engine, reduced to the one preset the game uses. There is none off the phone: until
// a front end installs a hook, every request is only counted, so tests can read what was asked.

#include <functional>

namespace sdk {

class Haptics {
 public:
  using Hook = std::function<void()>;

  // The light tick a selection change gives.
  static void PlaySelectionPreset();
  static void SetSelectionHook(Hook hook);
  // Requests the counting default received.
  static int SelectionCount();

  // Back to the counting default.
  static void Reset();
};

}  // namespace sdk
