/*
 * Checks the board model's predictions on small hand-made boards. Each case builds a board from
 * rows of cells, asks what one shot would do, and compares the number of bubbles that must go
 * before and after; Predict is const, so the board still holds the earlier count. A separate test
 * pins which kinds count at all.
 */
#include "tools/autoplay/board_model.h"

#include <gtest/gtest.h>

namespace {

using Cell = BoardModel::Cell;
constexpr Cell R{0, 0}, G{0, 1}, B{0, 2}, E{-1, 0};
constexpr Cell kMetal{1, 0}, kSpike{3, 0}, kIce{2, 1};
constexpr int32_t kNormal = 0, kFire = 7;

struct Case {
  const char* name;
  std::vector<std::vector<Cell>> rows;
  Point cell;
  int32_t kind, colour;
  int gain;  // bubbles that must go, fewer afterwards (-1: the shot stays)
  int dropped;
  bool swallowed;
};

TEST(BoardModelTest, PredictsWhatAShotTakes) {
  // In the ice case the two reds go, but the melted ice now counts as a bubble that must go, so
  // the gain is 2 - 1 = 1. In the bomb case six of the fifteen coloured bubbles go; the metal does
  // not count.
  const std::vector<Case> cases = {
      {"a group of three pops", {{R, R, G, G, G, B, B, B, G, G, G}}, {1, 1}, kNormal, 0, 2, 0, false},
      {"what hung from the group drops",
       {{R, R, G, G, G, G, G, G, G, G, G}, {B}},
       {1, 1}, kNormal, 0, 3, 1, false},
      {"no group: the shot joins the board", {{R, G, G, B, B, G, G, B, B, G, G}}, {0, 1}, kNormal, 0, -1, 0, false},
      {"a two-colour bubble matches either colour and keeps the other", {{R, Cell{0, 10}, G, G, G, G, G, G, G, G, G}}, {0, 1}, kNormal, 0, 1, 0, false},
      {"a black hole swallows a shot that makes no group",
       {{G, G, G, G, G, G, G, G, G, G, G}, {E, E, kSpike}},
       {2, 2}, kNormal, 0, 0, 0, true},
      {"a bomb takes two rings, metal stays unless it falls",
       {{G, G, G, G, G, G, G, G, G, G, G}, {B, B, kMetal, B, B}},
       {2, 2}, kFire, 0, 6, 0, false},
      {"ice beside a group melts and stays", {{R, R, kIce, G, B, G, B, G, B, G, B}}, {0, 1}, kNormal, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardModel board = BoardModel::FromCells(c.rows);
    const BoardModel::Outcome o = board.Predict(c.cell, c.kind, c.colour);
    EXPECT_EQ(board.MustClearLeft() - o.mustClearLeft, c.gain);
    EXPECT_EQ(o.dropped, c.dropped);
    EXPECT_EQ(o.swallowed, c.swallowed);
  }
}

TEST(BoardModelTest, OnlyColourKindsKeepALevelFromAClear) {
  const BoardModel board = BoardModel::FromCells({{kMetal, kSpike, kIce, Cell{10, 2}, R, Cell{13, 1}}});
  EXPECT_EQ(board.MustClearLeft(), 2);  // the plain red and the chained green
}

}  // namespace
