#pragma once
// The reward flight of the popups: five coin pictures leave one after another, 0.1 s apart, each
// flying to the coin counter in 1 s along a path bent 2 units to the left, with "common_getcoin" as
// each one is under way; one second after the last has left they are hidden. Run it on the popup's
// handler, so that it ends when the popup is closed.

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"

class CoinFlight {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kSettleSeconds = 1.0f;
  static constexpr float kBend = 2.0f;

  // From `from`, by the midpoint of both ends moved kBend to the left, to `to`; the midpoint at the
  // depth of `from`, and the end too when `endAtCoinDepth`.
  static std::vector<engine::Vector3> Path(engine::Vector3 from, engine::Vector3 to, bool endAtCoinDepth);

  // Puts a coin where it leaves from, right after it is shown.
  using Place = std::function<void(engine::GameObject& coin)>;
  static engine::Routine Fly(std::vector<engine::Ref<engine::GameObject>> coins, engine::Ref<engine::GameObject> target,
                             Place place, bool endAtCoinDepth);
  // Hides the coins and stops any flight still moving them.
  static void Hide(const std::vector<engine::Ref<engine::GameObject>>& coins);
  // The counter that goes with a flight: one second after it starts, `label` counts up to the wallet's
  // count of `itemId` in 0.5 s.
  static engine::Routine CountUp(engine::Ref<engine::TextMesh> label, std::string itemId);
};
