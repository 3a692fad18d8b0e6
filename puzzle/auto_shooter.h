#pragma once
// Plays the launcher as a patient player would, for benchmarks and soak runs (--autoplay): whenever
// the level lets the player shoot, it aims at a free cell next to the board, picked at random, and
// releases. The aim goes through the controller's own guide (the direction and the landing it
// computes); while the controller computes no flight, the shot lands in the picked cell, as the
// controller's tests land theirs. Moves running out are topped up, so a run lasts as long as asked.

#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "platform/point.h"

class PuzzleCtrl;

class AutoShooter : public engine::Component {
 public:
  static constexpr int32_t kTopUpMoves = 10;  // added when one move is left

  // Shoots on the current play screen's controller when it is ready.
  void Update() override;
  // Says how many shots it made, and how many of them flew the controller's own flight.
  void OnDestroy() override;

  // Whether `pc` waits for the player's shot: in play, moves left, the launcher loaded and still, the
  // phases idle and no slide running.
  static bool Ready(const PuzzleCtrl& pc);
  // Aims and releases one shot at a free cell next to the board; the cell it will land in, or none
  // when `pc` is not ready or has no free cell. With `topUp`, a last move is topped up by kTopUpMoves instead (the
  // shot then comes once the launcher is still again). `flew` tells whether the controller computed
  // a flight for it.
  static std::optional<Point> Shoot(PuzzleCtrl& pc, bool topUp = true, bool* flew = nullptr);
  // Aims the front bubble (the item bubble when one waits) at the world point `target` through the
  // controller's guide and answers the cell the shot would land in; nothing is released. Also the
  // aim of tools/autoplay's search, which tries many before it releases one.
  static Point Aim(PuzzleCtrl& pc, engine::Vector3 target);

  int64_t shots() const { return shots_; }
  int64_t flights() const { return flights_; }

 private:
  int64_t shots_ = 0, flights_ = 0;
};
