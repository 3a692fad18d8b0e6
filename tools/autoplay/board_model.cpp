/*
 * Predicts what one shot does to a copy of the board, using only a type and a colour per cell.
 * Predict places the shot, collects the cells it hits in a list, applies the hits, drops what no
 * longer hangs on, and then measures what is left. Hits are gathered before they are applied, so a
 * removal cannot hide a neighbour from the collecting steps. A negative type means an empty cell
 * throughout.
 */
#include "tools/autoplay/board_model.h"

#include <algorithm>

#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_state.h"
#include "puzzle/coordinate.h"

namespace {
constexpr int kWidth = Coordinate::width;
constexpr int32_t kIce = 2, kSpike = 3, kCloud = 9, kWood = 10, kFire = 7, kLightning = 5, kMagic = 22,
                  kSpikeEnable = 30;
// Rows of room below the deepest bubble, so a shot under it has a cell.
constexpr int kSpareRows = 2;

bool IsMatchTarget(const BoardModel::Cell& target, int32_t colour) {
  // A plain bubble with a colour of 10 or more holds two colours as its digits: 23 matches a shot
  // of 2 or of 3.
  if (target.t == 0 && target.c >= 10) return colour == target.c % 10 || colour == target.c / 10;
  return colour == target.c;
}
}  // namespace

BoardModel BoardModel::Of(const BubbleGrid& grid) {
  BoardModel m;
  const int deepest = grid.GetHighY();
  // A deepest row of 7 gives 8 + 2 = 10 rows; a negative one gives 2.
  m.rows_ = std::max(0, deepest + 1) + kSpareRows;
  m.cells_.assign(static_cast<size_t>(m.rows_) * kWidth, Cell{});
  for (int y = 0; y <= deepest; ++y)
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
      const BubbleHandler* b = grid.Get(x, y);
      // Bubbles already popping or falling are as good as gone.
      if (!b || b->state != BubbleState::Stay) continue;
      m.Mut({x, y}) = Cell{b->t(), b->c()};
    }
  return m;
}

BoardModel BoardModel::FromCells(const std::vector<std::vector<Cell>>& rows) {
  BoardModel m;
  m.rows_ = static_cast<int>(rows.size()) + kSpareRows;
  m.cells_.assign(static_cast<size_t>(m.rows_) * kWidth, Cell{});
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()) && x < Coordinate::RowWidth(y); ++x)
      m.Mut({x, y}) = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
  return m;
}

bool BoardModel::Valid(Point p) const { return p.y >= 0 && p.y < rows_ && p.x >= 0 && p.x < Coordinate::RowWidth(p.y); }

const BoardModel::Cell& BoardModel::At(Point p) const {
  // Any point outside the board reads as empty, so neighbour lookups need no check of their own.
  // Mut has no such guard: its point must be valid.
  static const Cell kEmpty{};
  return Valid(p) ? cells_[static_cast<size_t>(p.y) * kWidth + static_cast<size_t>(p.x)] : kEmpty;
}

BoardModel::Cell& BoardModel::Mut(Point p) { return cells_[static_cast<size_t>(p.y) * kWidth + static_cast<size_t>(p.x)]; }

bool BoardModel::MustClear(const Cell& cell) { return cell.t >= 0 && BubbleKind::IsColorType(cell.t); }

int BoardModel::MustClearLeft() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return MustClear(c); }));
}

int BoardModel::DeepestRow() const {
  for (int y = rows_ - 1; y >= 0; --y)
    for (int x = 0; x < Coordinate::RowWidth(y); ++x)
      if (Occupied({x, y})) return y;
  return -1;
}

void BoardModel::DropUnlinked(Outcome& out) {
  std::vector<char> linked(cells_.size(), 0);
  std::vector<Point> todo;
  for (int y = 0; y < rows_; ++y)
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
      const Cell& c = At({x, y});
      // The top row and clouds hold themselves up; the search spreads from them.
      if (c.t >= 0 && (y == 0 || c.t == kCloud)) {
        linked[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = 1;
        todo.push_back({x, y});
      }
    }
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    for (const Point n : Coordinate::GetNeighborPoints(p)) {
      if (!Valid(n) || !Occupied(n)) continue;
      char& seen = linked[static_cast<size_t>(n.y) * kWidth + static_cast<size_t>(n.x)];
      if (seen) continue;
      // Marked when queued, so a cell enters the list once.
      seen = 1;
      todo.push_back(n);
    }
  }
  for (int y = 0; y < rows_; ++y)
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
      Cell& c = Mut({x, y});
      if (c.t < 0 || linked[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]) continue;
      (MustClear(c) ? out.dropped : out.others) += 1;
      c = Cell{};
    }
}

BoardModel::Outcome BoardModel::Predict(Point cell, int32_t kind, int32_t colour) const {
  Outcome out;
  // Without a landing cell the shot is lost and the board is counted as it stands.
  if (!Valid(cell)) {
    out.swallowed = true;
    out.mustClearLeft = MustClearLeft();
    out.deepestRow = DeepestRow();
    return out;
  }
  BoardModel after = *this;
  after.Mut(cell) = Cell{kind, colour};
  auto take = [&](Point p) {
    if (!after.Valid(p)) return;
    Cell& c = after.Mut(p);
    if (c.t < 0 || !BubbleKind::IsDestroyType(c.t)) return;
    if (c.t == kIce) {  // melts into a plain bubble of its colour
      c.t = 0;
      return;
    }
    // The colour field of wood counts extra hits: at 2 it takes two hits to reach 0, and the third
    // removes it.
    if (c.t == kWood && c.c >= 1) {
      c.c -= 1;
      return;
    }
    if (c.t == 0 && c.c >= 10 && kind == 0) {  // a two-colour bubble loses the colour matched
      // A 23 matched by colour 3 becomes 2; matched by colour 2 it becomes 3.
      c.c = c.c % 10 == colour ? c.c / 10 : c.c % 10;
      return;
    }
    (MustClear(c) ? out.popped : out.others) += 1;
    c = Cell{};
  };

  // The shot's colour group.
  std::vector<Point> group{cell};
  if (kind == 0) {
    // The group serves as its own work list. It grows during the loop, hence the index, and the
    // find keeps a cell from joining twice.
    for (size_t i = 0; i < group.size(); ++i)
      for (const Point n : Coordinate::GetNeighborPoints(group[i])) {
        const Cell& c = after.At(n);
        if (c.t < 0 || !BubbleKind::IsColorMatchable(c.t) || !IsMatchTarget(c, colour)) continue;
        if (std::find(group.begin(), group.end(), n) == group.end()) group.push_back(n);
      }
  }
  // The shot itself counts as one of the three.
  const bool matchable = kind == 0 && group.size() > 2;
  std::vector<Point> area;
  if (kind == kFire) {
    Coordinate::GetNeighbor2Points(cell, 2, area);
    area.push_back(cell);
  } else if (matchable) {
    area = group;
    // Ice beside the group melts to the group's colour.
    for (const Point g : group)
      for (const Point n : Coordinate::GetNeighborPoints(g))
        if (after.At(n).t == kIce) {
          after.Mut(n).c = colour;
          area.push_back(n);
        }
  }
  // The bubbles beside the shot that act on any touch, and the specials among them with their areas.
  bool blackHole = false;
  for (const Point n : Coordinate::GetNeighborPoints(cell)) {
    const Cell& c = after.At(n);
    if (c.t < 0) continue;
    if (BubbleKind::IsMatchableWithoutColor(c.t)) {
      area.push_back(n);
      if (c.t == kFire) Coordinate::GetNeighbor2Points(n, 2, area);
      if (c.t == kMagic)
        for (const Point m : Coordinate::GetNeighborPoints(n)) area.push_back(m);
      if (c.t == kLightning)
        for (int x = 0; x < Coordinate::RowWidth(n.y); ++x) area.push_back({x, n.y});
    }
    // A spike takes a plain shot only if the shot completes no group.
    if (!matchable && kind == 0 && (c.t == kSpike || c.t == kSpikeEnable)) blackHole = true;
  }
  // The cell is emptied before the counts, so the lost shot does not add to what is left.
  if (blackHole) {
    after.Mut(cell) = Cell{};
    out.swallowed = true;
  }
  // A second match would have made a group of three, so this finds at most one.
  if (!matchable && kind == 0 && !blackHole)
    for (const Point n : Coordinate::GetNeighborPoints(cell))
      if (after.At(n).t >= 0 && BubbleKind::IsColorMatchable(after.At(n).t) && IsMatchTarget(after.At(n), colour))
        ++out.touching;
  // Overlapping areas can list a cell more than once, and unique removes only adjacent repeats, so
  // the sort comes first. Without this, ice reached twice would melt and then pop in the same
  // shot.
  std::sort(area.begin(), area.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  area.erase(std::unique(area.begin(), area.end()), area.end());
  for (const Point p : area) take(p);
  // Must follow the hits, which cut the links, and precede the counts below.
  after.DropUnlinked(out);
  out.deepestRow = after.DeepestRow();
  out.mustClearLeft = after.MustClearLeft();
  return out;
}
