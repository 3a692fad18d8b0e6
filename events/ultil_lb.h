#pragma once
// Small helpers of the leaderboard's popups.

#include <string>

#include "engine/ref.h"

namespace engine {
class GameObject;
}

class UltilLB {
 public:
  // True when the leaderboard cannot be reached: the device reports no network, or no leaderboard
  // service is set up for this game.
  static bool NotInternet();
  // The line the popups show about the service: its host, or that none is set up.
  static std::string ServiceNote();
  // Shows or hides an object that may be gone.
  static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
  // Destroys every child of the object at once, the last child first.
  static void Clear(engine::GameObject* parent);
};
