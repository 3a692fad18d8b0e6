#pragma once
// The automatic player's choice of one shot: it sweeps the aim over the launcher's whole range, lets the
// controller compute where each aim lands (its own guide: walls, bounces, the free cell it settles in),
// and weighs each landing cell on a copy of the board for the front bubble and, swapped, the next one.
// The best shot wins; equal ones are told apart by a draw from the player's seeded generator.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/vector3.h"
#include "platform/point.h"
#include "tools/autoplay/board_model.h"

class PuzzleCtrl;

class AimSearch {
 public:
  static constexpr float kFirstDegrees = 10;  // the launcher's range, as the controller clamps it
  static constexpr float kLastDegrees = 170;
  static constexpr float kStepDegrees = 0.5f;

  struct Choice {
    float degrees = 90;
    bool swap = false;  // swap the front and next bubbles first
    Point cell;
    double value = 0;
    BoardModel::Outcome outcome;
  };

  explicit AimSearch(uint32_t seed) : random_(seed) {}

  // The best shot for the controller's launcher as it stands; `canSwap` when the next bubble may be
  // brought to the front. Leaves the controller's aim on the last direction tried.
  Choice Choose(PuzzleCtrl& pc, bool canSwap);
  // Aims the launcher at `degrees` (from +X, counter-clockwise) and answers the landing cell the
  // controller computes.
  static Point LandingOf(PuzzleCtrl& pc, float degrees);
  // The point the aim passes through, in the world, for an angle.
  static engine::Vector3 AimTarget(const PuzzleCtrl& pc, float degrees);
  // How good a predicted shot is: bubbles that must go first, then drops, then keeping the board high.
  static double Value(const BoardModel& before, const BoardModel::Outcome& o);

 private:
  std::mt19937 random_;
  std::vector<std::pair<float, Point>> landings_;
};
