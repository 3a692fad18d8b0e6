#pragma once
// The board geometry shared by the puzzle, the play screens and the editor: a hexagonal grid hanging from
// row 0 (odd rows half a cell right), cells <-> board-frame positions, neighbours and rings, two plane
// helpers of the aim, and the level controller of the current play screen.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "platform/point.h"

class PuzzleCtrl;

class Coordinate {
 public:
  static constexpr std::string_view kPlaySceneName = "PlayScene";
  // The answer of GetDistancePointToLine when the foot of the point lies outside the segment.
  static constexpr float kOutsideSegment = 999.0f;

  // Set by each controller when it wakes.
  static engine::Ref<PuzzleCtrl> PlayPC;
  static engine::Ref<PuzzleCtrl> ChallengePC;
  static constexpr int32_t width = 11;   // cells of an even row
  static constexpr int32_t height = 16;  // rows the screens fit on the display
  // Cell width and row height in world units; the screen sets both before it loads a level, and
  // everything reads them at the moment of use.
  static inline float sizeX = 1.0f;
  static inline float sizeY = 0.866f;
  // Sets sizeX and, as always with it, sizeY = sizeX x 0.866.
  static void SetCellSize(float cellWidth);

  // PlayPC while the current screen is "PlayScene", otherwise ChallengePC.
  static PuzzleCtrl* PC();

  static constexpr int32_t PuzzleToIndex(int32_t x, int32_t y) { return x + y * width; }
  static constexpr int32_t PuzzleToIndex(Point p) { return PuzzleToIndex(p.x, p.y); }
  static constexpr Point IndexToPuzzle(int32_t index) { return {index % width, index / width}; }

  // Negative rows (cells above the board) take their parity from the low bit, so -1 counts as odd.
  static constexpr bool IsOddRow(int32_t y) { return (y & 1) != 0; }
  // Cells of row y: 11 on an even row, 10 on an odd one.
  static constexpr int32_t RowWidth(int32_t y) { return IsOddRow(y) ? width - 1 : width; }

  // The centre of a cell in the board frame (Z 0).
  static engine::Vector3 PuzzleToWorld(int32_t x, int32_t y);
  static engine::Vector3 PuzzleToWorld(Point p) { return PuzzleToWorld(p.x, p.y); }
  // The cell whose centre is nearest to a board-frame position, halves rounded to even; not clamped to
  // the board. Cells stay within kFarCell of row 0, so neighbour arithmetic never overflows; a position
  // that is not finite (NaN, or a cell size of 0 from a board scaled to nothing) gives kNowhere, a cell
  // whose neighbours are all off the board too.
  static Point WorldToPuzzle(engine::Vector3 position);
  static constexpr int32_t kFarCell = 1 << 20;
  static constexpr Point kNowhere{-kFarCell, -kFarCell};

  // Left, right, lower left, lower right, upper left, upper right; cells off the board included.
  static constexpr std::array<Point, 6> GetNeighborPoints(Point p) {
    const int32_t a = p.x + (IsOddRow(p.y) ? 1 : 0);
    return {{{p.x - 1, p.y}, {p.x + 1, p.y}, {a - 1, p.y + 1}, {a, p.y + 1}, {a - 1, p.y - 1}, {a, p.y - 1}}};
  }
  // The cells within `count` rings of p in discovery order; from two rings on p itself is the eighth.
  static std::vector<Point> GetNeighbor2Points(Point p, int count);
  // The same into a caller's buffer, which is cleared first, so a reused buffer allocates nothing.
  static void GetNeighbor2Points(Point p, int count, std::vector<Point>& out);

  // Distance in the plane from a point to the segment start-end; kOutsideSegment when the foot falls
  // outside the segment (or the segment has no length).
  static float GetDistancePointToLine(engine::Vector2 point, engine::Vector2 start, engine::Vector2 end);
  // Where the segments a1-a2 and b1-b2 cross (Z 0); the zero vector when they do not.
  static engine::Vector3 GetIntersectPoint(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1,
                                           engine::Vector2 b2);

  static void ResetForTests();
};
