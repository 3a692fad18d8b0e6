#pragma once
// The board of one play screen, a component on the board object whose local frame is the board frame:
// the table of bubble views by cell, building it from a level, placing landed shots, and the queries of
// the controller, the aim and the rules.

#include <cstdint>
#include <span>
#include <vector>

#include "data/bubble.h"
#include "engine/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "platform/point.h"
#include "puzzle/bubble_neighbors.h"
#include "puzzle/bubble_state.h"

class BubbleHandler;

class BubbleGrid : public engine::Component {
 public:
  static constexpr int32_t kRows = 11;          // extent of the column index
  static constexpr int32_t kInitialCols = 100;  // rows of a fresh table, and of level data
  static constexpr int32_t kExtendCols = 50;    // rows added when a shot lands below the table
  // The table never grows past this many rows; a shot adds at most one row below the deepest bubble.
  static constexpr int32_t kMaxCols = 1000;

  // The fraction of sizeX within which a shot path touches a bubble; authored.
  float collisionRate = 0.59f;

  BubbleGrid();

  // ----- life cycle and cells -----
  // Gives every view back to the pool and starts an empty table of 11 x 100.
  void Init();
  // 50 rows more, up to kMaxCols; false (asserted, the table as it was) past that.
  bool ExtendGrid();
  // Adds one bubble of the level's data, drawing random colours from `color`; the view made, or none
  // (asserted, nothing stored) when the bubble lies off the board or below the rows of level data, or
  // the pool has no "Bubble".
  BubbleHandler* Create(const Data::Bubble& bubble, std::span<const int32_t> color, bool isEvent);
  // The table row by row: cell (x, y) is at y x rows() + x.
  std::span<BubbleHandler* const> Grid() const { return grid_; }
  BubbleHandler* Get(Point point) const { return Get(point.x, point.y); }
  BubbleHandler* Get(int32_t x, int32_t y) const {
    return IsValidPoint(x, y) ? grid_[static_cast<size_t>(y) * kRows + static_cast<size_t>(x)] : nullptr;
  }
  bool IsValidPoint(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < rows_ && y < cols_; }
  // Places a landed shot at `point`, or, when a bubble other than a GhostDisable already holds it, in
  // the free cell next to it nearest to where the shot stands (the ring around that first, then the
  // second ring). The record's x and y tell where it went. A GhostDisable in the cell is displaced and
  // waits for SetRemainGhost.
  // False (asserted) when the cell is off the board or below kMaxCols rows, or no free cell is near:
  // then nothing is stored and the view is left as it was, still the caller's, who must give it back
  // to the pool (or keep it) since the board does not hold it.
  bool Set(Point point, BubbleHandler* bubble);
  // The empty cell next to `point` (else in the ring around those) nearest to a board-frame position.
  bool FindFreeCellNear(Point point, engine::Vector3 localPosition, Point& found);
  // Empties the cell; the view is untouched (its owner returns it to the pool).
  void Destroy(Point point);
  int32_t GetLastCols() const { return lastCols_; }
  int32_t rows() const { return rows_; }
  int32_t cols() const { return cols_; }

  // ----- counts and colours -----
  int GetRemainCount() const;
  // Standing bubbles of a colour kind; the level is cleared when none is left.
  int GetRemainColorBubbleCount() const;
  // The deepest row holding a bubble; 0 for an empty board.
  int32_t GetHighY() const;
  // The colours (both digits of a two-colour code) of the standing colour bubbles from `lines` rows above
  // the deepest row down, else of the rows above those; may be empty. Only colours 0 to 5 are offered:
  // an unresolved 99 or a code of 100 and more gives none.
  std::vector<int32_t> GetRemainColor(int32_t calculateColorLineCount) const;
  void GetRemainColor(int32_t calculateColorLineCount, std::vector<int32_t>& out) const;

  // Most queries scan rows 0, 1, 2, ... (columns 0..10 within a row) and stop after the first empty row
  // at or past a limit row: the deepest row ever filled, or the landing row when that is deeper. Results
  // come in that order. The queries a shot runs also fill a caller's buffer, which then allocates nothing.

  // ----- lists of bubbles, in scan order -----
  std::vector<BubbleHandler*> GetRemainBubbles() const;
  void GetRemainBubbles(std::vector<BubbleHandler*>& out) const;
  // Every bubble, each set to Drop first.
  std::vector<BubbleHandler*> GetAllDropBubbles();
  std::vector<BubbleHandler*> GetBubbles(BubbleState state) const;
  std::vector<BubbleHandler*> GetBubbles(int32_t typeIndex) const;
  std::vector<BubbleHandler*> GetGhostBubbles() const;
  std::vector<BubbleHandler*> GetChangeSpikeBubbles() const;
  std::vector<BubbleHandler*> GetChangeBubbles() const;
  // State Lightning, Fire or Beam.
  std::vector<BubbleHandler*> GetSpecialBubbles() const;
  std::vector<BubbleHandler*> GetDropBubbles(int32_t parkingY) const;
  void GetDropBubbles(int32_t parkingY, std::vector<BubbleHandler*>& out) const;
  // Rows `deadline` to `highY` inclusive, row by row.
  std::vector<BubbleHandler*> GetBubbleOverDeadline(int32_t deadline, int32_t highY) const;

  // ----- lists of cells -----
  // The empty cells next to a bubble, row 0 never among them.
  std::vector<Point> GetVacantPoints() const;
  // The open edge of the board near its bottom.
  std::vector<Point> GetEdgeBubblePointsInScreen() const;

  // ----- neighbours, in neighbour order -----
  BubbleNeighbors GetNeighborBubbles(int32_t x, int32_t y) const;
  BubbleNeighbors GetNeighborBubbles(const BubbleHandler* bubble) const;
  BubbleNeighbors GetNeighborBubblesByState(int32_t x, int32_t y, BubbleState state) const;

  // ----- linking, clouds, ghost, ice, collision -----
  // The bubbles no longer held through neighbours by a standing row-0 bubble or by any cloud. Bubbles
  // being popped (Match) neither hold nor are collected; every other state is Stay afterwards.
  std::vector<BubbleHandler*> GetUnLinkBubble(int32_t parkingY);
  void GetUnLinkBubble(int32_t parkingY, std::vector<BubbleHandler*>& out);
  const std::vector<BubbleHandler*>& initClouds() const { return initClouds_; }
  // The clouds the board was built with that are in state Cloud.
  std::vector<BubbleHandler*> GetCloudBubbles() const;
  // The clouds the board was built with that no standing bubble touches.
  std::vector<BubbleHandler*> GetUnLinkCloud() const;
  void RemoveCloud(BubbleHandler* bubble);
  // The displaced ghosts waiting for their cells, in the order the shots displaced them (two shots can
  // land on two ghosts before the turn settles).
  const std::vector<BubbleHandler*>& remainGhostBubbles() const { return remainGhostBubbles_; }
  // Puts each displaced ghost back into its cell when that is empty again, else gives it back to the pool.
  void SetRemainGhost();
  // Lights the ice shine of the Ice bubbles in the ten rows ending at `colNumber`.
  void SetIceShine(int32_t colNumber);
  // Whether one step of a shot path, in world positions, touches a standing bubble.
  bool IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos) const;
  // The board object's place in the world, taken once for the many steps of one path.
  struct WorldFrame {
    engine::Matrix4x4 worldToLocal;
    engine::Vector3 origin;
  };
  WorldFrame GetWorldFrame() const;
  bool IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos, const WorldFrame& frame) const;

 private:
  template <class F>
  void Scan(int32_t limitRow, int32_t fromRow, F&& visit) const;
  template <class F>
  void CollectInto(std::vector<BubbleHandler*>& out, F&& keep) const;
  // Every bubble of rows firstRow..lastRow (inclusive, clipped to the table), row by row.
  template <class F>
  void ForRows(int32_t firstRow, int32_t lastRow, F&& visit) const;
  int32_t LandingLimit(int32_t parkingY) const { return parkingY > lastCols_ ? parkingY : lastCols_; }
  BubbleHandler*& Cell(int32_t x, int32_t y) {
    return grid_[static_cast<size_t>(y) * kRows + static_cast<size_t>(x)];
  }
  void Store(int32_t x, int32_t y, BubbleHandler* bubble);
  void AddColors(int32_t fromRow, int32_t toRow, std::vector<int32_t>& out) const;

  // Views belong to the pool and live as long as the board's scene; the table only points at them.
  std::vector<BubbleHandler*> grid_;
  std::vector<BubbleHandler*> initClouds_;
  std::vector<BubbleHandler*> remainGhostBubbles_;
  int32_t rows_ = kRows;
  int32_t cols_ = kInitialCols;
  int32_t lastCols_ = 0;
  std::vector<Point> linkWork_;      // reused by GetUnLinkBubble
  std::vector<uint8_t> linkMarks_;  // one per cell, reused by GetUnLinkBubble
  std::vector<Point> ringWork_;      // reused by Set
};
