#pragma once
// A copy of the board's cells (kind and colour code of each bubble) that the automatic player reasons
// on: what a shot of one colour landing in one cell would pop and drop, as the rules of the landing
// pass take it, roughly (special areas and per-turn changes are left to the real controller, which
// plays every chosen shot). It also says how many bubbles still keep the level from being cleared.

#include <cstdint>
#include <vector>

#include "platform/point.h"

class BubbleGrid;

class BoardModel {
 public:
  struct Cell {
    int32_t t = -1;  // kind code, -1 for an empty cell
    int32_t c = 0;   // colour code
  };
  // What one shot would do.
  struct Outcome {
    int popped = 0;     // bubbles that must go before a clear, taken by the shot's group or areas
    int dropped = 0;    // bubbles that must go, falling once the shot's pops are done
    int others = 0;     // other bubbles taken or falling (metal, ice, wood, clouds...)
    int touching = 0;   // bubbles of the shot's colour beside its cell when nothing pops
    bool swallowed = false;  // a black hole takes the shot
    int deepestRow = 0;      // deepest occupied row afterwards
    int mustClearLeft = 0;
  };

  // The board as the controller holds it now.
  static BoardModel Of(const BubbleGrid& grid);
  // A board from cells given row by row (tests).
  static BoardModel FromCells(const std::vector<std::vector<Cell>>& rows);

  const Cell& At(Point p) const;
  bool Occupied(Point p) const { return At(p).t >= 0; }
  int rows() const { return rows_; }

  // The bubbles that keep the level from being cleared: colour kinds, as the controller's clear test
  // counts them.
  int MustClearLeft() const;
  int DeepestRow() const;
  // A shot of kind `kind` (Normal, or Fire for a charged bomb) and colour code `colour` landing in `cell`.
  Outcome Predict(Point cell, int32_t kind, int32_t colour) const;

 private:
  static bool MustClear(const Cell& cell);
  bool Valid(Point p) const;
  Cell& Mut(Point p);
  // Removes everything no longer linked to row 0 or a cloud; counts into `out`.
  void DropUnlinked(Outcome& out);

  int rows_ = 0;
  std::vector<Cell> cells_;  // rows_ x 11, row by row
};
