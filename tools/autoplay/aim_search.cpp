/*
 * Sweeps the aim in fixed steps, records the landing cell of each angle, then scores every landing
 * for each shot on offer. The landings are computed once through the controller and reused for the
 * swapped bubble, while the outcomes come from a board model that leaves the real grid alone.
 * Value turns an outcome into one number and Choose keeps the highest.
 */
#include "tools/autoplay/aim_search.h"

#include <cmath>

#include "puzzle/auto_shooter.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/puzzle_ctrl.h"

namespace {
constexpr float kRadians = 3.14159265358979f / 180.0f;
constexpr float kAimReach = 6;  // how far out the aim point lies; only its direction counts
}  // namespace

engine::Vector3 AimSearch::AimTarget(const PuzzleCtrl& pc, float degrees) {
  const BubbleHandler* bubble = pc.itemShooter ? pc.itemShooter.get() : pc.shooter.get();
  const engine::Vector3 from = bubble->transform().position();
  return {from.x + std::cos(degrees * kRadians) * kAimReach, from.y + std::sin(degrees * kRadians) * kAimReach,
          from.z};
}

Point AimSearch::LandingOf(PuzzleCtrl& pc, float degrees) { return AutoShooter::Aim(pc, AimTarget(pc, degrees)); }

double AimSearch::Value(const BoardModel& before, const BoardModel::Outcome& o) {
  const int gain = before.MustClearLeft() - o.mustClearLeft;  // -1 when the shot only joins the board
  // With 20 to clear before and 17 after, one dropped and deepest row 8, this gives 30 + 2 - 12 =
  // 20.
  double v = 10.0 * gain + 2.0 * o.dropped + 1.5 * o.others + 3.0 * o.touching - 1.5 * o.deepestRow;
  if (o.mustClearLeft == 0) v += 1000;  // the clearing shot
  // A shot a black hole swallows is a move lost: worse than one that joins the board and builds a group.
  if (o.swallowed) v -= 12;
  return v;
}

AimSearch::Choice AimSearch::Choose(PuzzleCtrl& pc, bool canSwap) {
  const BoardModel board = BoardModel::Of(*pc.grid);
  landings_.clear();
  // The slack keeps the last angle in the sweep should the summed steps drift past it.
  for (float a = kFirstDegrees; a <= kLastDegrees + 1e-3f; a += kStepDegrees) {
    const Point cell = LandingOf(pc, a);
    landings_.emplace_back(a, cell);
  }
  struct Shot {
    int32_t kind, colour;
    bool swap;
  };
  std::vector<Shot> shots;
  if (pc.itemShooter) {
    shots.push_back({pc.itemShooter->t(), pc.itemShooter->c(), false});
  } else {
    shots.push_back({pc.shooter->t(), pc.shooter->c(), false});
    if (canSwap && pc.nextShooter && pc.nextShooter->c() != pc.shooter->c())
      shots.push_back({pc.nextShooter->t(), pc.nextShooter->c(), true});
  }
  Choice best;
  best.value = -1e18;
  // Scores that differ at all differ by at least 0.5, so this only separates equal ones.
  std::uniform_real_distribution<double> jitter(0.0, 0.01);
  for (const Shot& s : shots) {
    Point last{-1, -1};
    BoardModel::Outcome o;
    for (const auto& [degrees, cell] : landings_) {
      if (!(cell == last)) {
        o = board.Predict(cell, s.kind, s.colour);
        last = cell;
      }
      const double v = Value(board, o) + jitter(random_);
      if (v > best.value) best = Choice{degrees, s.swap, cell, v, o};
    }
  }
  return best;
}
