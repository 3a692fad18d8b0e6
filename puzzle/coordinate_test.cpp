#include "puzzle/coordinate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CoordinateTest : public ::testing::Test {
 protected:
  void TearDown() override { Coordinate::ResetForTests(); }
};

TEST_F(CoordinateTest, CellCentresRoundTripOverTwentyRowsAtTwoCellSizes) {
  for (float size : {1.0f, 0.5787f}) {
    Coordinate::SetCellSize(size);
    EXPECT_FLOAT_EQ(Coordinate::sizeY, size * 0.866f);
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < Coordinate::RowWidth(y); ++x) {
        const Vector3 centre = Coordinate::PuzzleToWorld(x, y);
        const float expectedX = (static_cast<float>(x) - (y % 2 ? 4.5f : 5.0f)) * size;
        ASSERT_NEAR(centre.x, expectedX, 1e-5f) << x << "," << y;
        ASSERT_FLOAT_EQ(centre.y, -Coordinate::sizeY * static_cast<float>(y));
        ASSERT_EQ(centre.z, 0.0f);
        ASSERT_EQ(Coordinate::WorldToPuzzle(centre), Point(x, y)) << "size " << size;
      }
  }
}

TEST_F(CoordinateTest, HalvesRoundToEvenAndNothingIsClamped) {
  struct Row {
    float xCells, yRows;  // position in cell widths and row heights (Y grows downward as -rows)
    Point cell;
  };
  const Row rows[] = {
      {0.0f, 0.5f, {5, 0}},    // half a row below row 0 stays in row 0
      {0.0f, 1.5f, {5, 2}},    // one and a half rows gives row 2
      {0.0f, 1.0f, {4, 1}},    // odd row: 4.5 rounds to 4
      {0.5f, 1.0f, {5, 1}},    // odd row: the centre of column 5
      {-0.5f, 0.0f, {4, 0}},   // even row: 4.5 -> 4
      {0.5f, 0.0f, {6, 0}},    // even row: 5.5 -> 6
      {-6.0f, 0.0f, {-1, 0}},  // left of the wall
      {6.0f, 0.0f, {11, 0}},   // right of the wall
      {0.0f, -1.0f, {4, -1}},  // above the top: an odd row
      {0.0f, 25.0f, {4, 25}},  // far below
  };
  for (float size : {1.0f, 0.5787f}) {
    Coordinate::SetCellSize(size);
    for (const Row& r : rows)
      EXPECT_EQ(Coordinate::WorldToPuzzle({r.xCells * Coordinate::sizeX, -r.yRows * Coordinate::sizeY, 3.0f}), r.cell)
          << r.xCells << "," << r.yRows << " size " << size;
  }
}

TEST_F(CoordinateTest, PositionsThatAreNotNumbersOrHugeGiveCellsFarOffTheBoard) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const Point far = Coordinate::kNowhere;
  struct Row {
    float cellWidth;
    Vector3 position;
    Point cell;
  };
  const Row rows[] = {
      {1.0f, {nan, 0, 0}, far},
      {1.0f, {0, nan, 0}, far},
      {1.0f, {inf, 0, 0}, far},
      {1.0f, {0, -inf, 0}, far},
      {0.0f, {0, 0, 0}, far},  // a board scaled to nothing: 0 / 0
      {0.0f, {1, -1, 0}, far},
      {1.0f, {1e30f, -1e30f, 0}, {Coordinate::kFarCell, Coordinate::kFarCell}},
      {1.0f, {-1e30f, 1e30f, 0}, {-Coordinate::kFarCell, -Coordinate::kFarCell}},
  };
  for (const Row& r : rows) {
    Coordinate::SetCellSize(r.cellWidth);
    const Point cell = Coordinate::WorldToPuzzle(r.position);
    EXPECT_EQ(cell, r.cell) << r.position.x << "," << r.position.y << " width " << r.cellWidth;
    // The aim and the collision test go on to the neighbours; none of them may reach the board.
    for (Point n : Coordinate::GetNeighborPoints(cell)) EXPECT_TRUE(n.x < -1000 || n.x > 1000) << n.ToString();
  }
}

TEST_F(CoordinateTest, NeighboursComeInTheFixedOrderOnEvenAndOddRows) {
  using Six = std::array<Point, 6>;
  const std::pair<Point, Six> rows[] = {
      {{3, 4}, {{{2, 4}, {4, 4}, {2, 5}, {3, 5}, {2, 3}, {3, 3}}}},
      {{3, 5}, {{{2, 5}, {4, 5}, {3, 6}, {4, 6}, {3, 4}, {4, 4}}}},
      {{0, 0}, {{{-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {-1, -1}, {0, -1}}}},
      {{0, -1}, {{{-1, -1}, {1, -1}, {0, 0}, {1, 0}, {0, -2}, {1, -2}}}},  // negative rows: odd by the low bit
  };
  for (const auto& [p, six] : rows) EXPECT_EQ(Coordinate::GetNeighborPoints(p), six) << p.ToString();
}

TEST_F(CoordinateTest, RingsListCellsInDiscoveryOrderWithTheCentreEighth) {
  const Point p(5, 6);
  EXPECT_EQ(Coordinate::GetNeighbor2Points(p, 1), std::vector<Point>({{4, 6}, {6, 6}, {4, 7}, {5, 7}, {4, 5}, {5, 5}}));
  const std::vector<Point> two = Coordinate::GetNeighbor2Points(p, 2);
  EXPECT_EQ(two, std::vector<Point>({{4, 6}, {6, 6}, {4, 7}, {5, 7}, {4, 5}, {5, 5}, {3, 6}, {5, 6}, {3, 7}, {3, 5},
                                     {7, 6}, {6, 7}, {6, 5}, {4, 8}, {5, 8}, {6, 8}, {4, 4}, {5, 4}, {6, 4}}));

  for (Point centre : {Point(5, 6), Point(4, 7)}) {
    std::vector<Point> three{{99, 99}};  // a reused buffer is emptied first
    Coordinate::GetNeighbor2Points(centre, 3, three);
    ASSERT_EQ(three.size(), 37u);
    EXPECT_EQ(std::unordered_set<Point>(three.begin(), three.end()).size(), 37u) << "no cell twice";
    EXPECT_EQ(three[7], centre);
    const std::vector<Point> inner = Coordinate::GetNeighbor2Points(centre, 2);
    EXPECT_TRUE(std::equal(inner.begin(), inner.end(), three.begin())) << "a ring grows the list behind the inner ones";
  }
}

TEST_F(CoordinateTest, DistanceToASegmentIs999WhenTheFootFallsOutside) {
  struct Row {
    Vector2 point, start, end;
    float distance;
  };
  const Row rows[] = {
      {{1, 0.5f}, {0, 0}, {2, 0}, 0.5f},
      {{1, 0}, {0, 0}, {2, 0}, 0.0f},
      {{0, -0.3f}, {0, 0}, {2, 0}, 0.3f},        // foot on the start
      {{2, 0.3f}, {0, 0}, {2, 0}, 0.3f},         // foot on the end
      {{2.001f, 0}, {0, 0}, {2, 0}, 999.0f},     // just beyond the end, however close
      {{-0.001f, 0.1f}, {0, 0}, {2, 0}, 999.0f}, // just before the start
      {{1, 1}, {3, 3}, {3, 3}, 999.0f},          // no segment
  };
  for (const Row& r : rows)
    EXPECT_NEAR(Coordinate::GetDistancePointToLine(r.point, r.start, r.end), r.distance, 1e-6f)
        << r.point.x << "," << r.point.y;
}

TEST_F(CoordinateTest, IntersectionAnswersZeroWhenThereIsNone) {
  struct Row {
    Vector2 a1, a2, b1, b2;
    Vector3 expected;
  };
  const Row rows[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, {1, 0, 0}},    // crossing
      {{1, 0}, {3, 0}, {1, -1}, {1, 1}, {1, 0, 0}},    // starts on the other segment: its start point
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 0, 0}},     // parallel
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {0, 0, 0}},     // collinear
      {{0, 0}, {2, 0}, {1, 0.5f}, {1, 2}, {0, 0, 0}},  // the other segment stops short
      {{0, 0}, {2, 0}, {3, -1}, {3, 1}, {0, 0, 0}},    // this segment stops short
      {{1, 1}, {2, 3}, {1, 1}, {3, 0}, {0, 0, 0}},     // a shared start
  };
  for (const Row& r : rows) {
    const Vector3 got = Coordinate::GetIntersectPoint(r.a1, r.a2, r.b1, r.b2);
    EXPECT_TRUE(got == r.expected) << got.x << "," << got.y << "," << got.z;
  }
}

TEST_F(CoordinateTest, EngineResetRestoresTheCellSize) {
  Coordinate::SetCellSize(0.25f);
  engine::Engine::Reset();
  EXPECT_EQ(Coordinate::sizeX, 1.0f);
  EXPECT_EQ(Coordinate::sizeY, 0.866f);
  EXPECT_EQ(Coordinate::PC(), nullptr);
}

}  // namespace
