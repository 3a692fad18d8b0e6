/*
 * Holds the board as one flat array of pooled bubble views, eleven cells to a row, and answers the
 * questions of play by walking it. Create fills cells from level data and Set places landed shots,
 * both through Store, which keeps lastCols_ just past the deepest row ever filled so that scans
 * know when an empty row is the end. A shot landing on a disabled ghost moves it to a waiting
 * list, settled by SetRemainGhost or Init. GetUnLinkBubble finds what no longer hangs from an
 * anchor and resets view states as it goes.
 */
#include "puzzle/bubble_grid.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/level.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_type.h"
#include "puzzle/color_code.h"
#include "puzzle/coordinate.h"

using Hollyfen::Debugger;
using Hollyfen::HFPool;

namespace {

constexpr int32_t kGhostDisable = Code(BubbleType::GhostDisable);
static_assert(BubbleGrid::kInitialCols == Data::Level::kMaxRows, "a fresh board holds every row of level data");
// Set grows the table in a loop that ignores the result of ExtendGrid, so each step up to the
// limit must succeed. From 100 rows, 18 steps of 50 reach exactly 1000; a remainder would leave
// rows that Set accepts but the table can never reach.
static_assert((BubbleGrid::kMaxCols - BubbleGrid::kInitialCols) % BubbleGrid::kExtendCols == 0,
              "the table grows to exactly its most rows");

// A uniform draw from the level's colours; without colours the code stays as it is.
int32_t DrawColor(std::span<const int32_t> color, int32_t keep) {
  if (!Debugger::Assert(!color.empty(), "BubbleGrid.Create : the level has no colours")) return keep;
  return color[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(color.size())))];
}

// Two different entries of the level's colours, the smaller as the low digit. A level with a single
// colour gets a one-colour bubble of it.
int32_t DrawTwoColors(std::span<const int32_t> color, int32_t keep) {
  if (color.size() < 2) return DrawColor(color, keep);
  const int n = static_cast<int>(color.size());
  const int first = engine::Random::Range(0, n);
  int second = engine::Random::Range(0, n - 1);  // drawn from the list without the first entry
  // Steps over the entry already taken: with four colours and first = 1, the draws 0, 1, 2 become
  // positions 0, 2, 3, each equally likely.
  if (second >= first) ++second;
  // With the smaller digit low, a pair containing Red keeps two digits: 0 and 2 give 20, where 02
  // would be plain 2 and lose the Red.
  return ColorCode::TwoColor(color[static_cast<size_t>(first)], color[static_cast<size_t>(second)]);
}

// Colours stay in the order they are first met; a repeat changes nothing.
void AddOnce(std::vector<int32_t>& out, int32_t colour) {
  if (std::find(out.begin(), out.end(), colour) == out.end()) out.push_back(colour);
}

// A null view is skipped, so Init can pass every cell without testing it.
void GiveBack(BubbleHandler* view) {
  if (view && view->gameObject()) HFPool::Abandon(view->gameObject());
}

}  // namespace

// The size comes from the constants because grid_ is declared before rows_ and cols_, which have
// no value yet at this point.
BubbleGrid::BubbleGrid() : grid_(static_cast<size_t>(kRows) * kInitialCols, nullptr) {}

// ----- scans -----

template <class F>
void BubbleGrid::Scan(int32_t limitRow, int32_t fromRow, F&& visit) const {
  for (int32_t y = std::max(fromRow, 0); y < cols_; ++y) {
    // This pointer lasts only while the table keeps its size, so a visitor must not make the grid
    // grow.
    BubbleHandler* const* row = &grid_[static_cast<size_t>(y) * kRows];
    bool any = false;
    for (int32_t x = 0; x < rows_; ++x)
      if (BubbleHandler* b = row[x]) {
        any = true;
        visit(b, y);
      }
    // An empty row above limitRow is just a gap and the scan goes on. With limitRow 12, an empty
    // row 5 is passed over, while an empty row 12 ends the scan.
    if (!any && y >= limitRow) break;
  }
}

template <class F>
void BubbleGrid::CollectInto(std::vector<BubbleHandler*>& out, F&& keep) const {
  out.clear();
  Scan(lastCols_, 0, [&](BubbleHandler* b, int32_t) {
    if (keep(b)) out.push_back(b);
  });
}

template <class F>
void BubbleGrid::ForRows(int32_t firstRow, int32_t lastRow, F&& visit) const {
  // Unlike Scan, this does not stop at an empty row. Both ends are clipped to the table, and a
  // first row below the last one asked for visits nothing.
  for (int32_t y = std::max(firstRow, 0); y <= lastRow && y < cols_; ++y) {
    BubbleHandler* const* row = &grid_[static_cast<size_t>(y) * kRows];
    for (int32_t x = 0; x < rows_; ++x)
      if (BubbleHandler* b = row[x]) visit(b, y);
  }
}

// ----- life cycle and cells -----

void BubbleGrid::Init() {
  for (BubbleHandler*& b : grid_) {
    std::erase(remainGhostBubbles_, b);  // given back once, here
    GiveBack(b);
    b = nullptr;
  }
  // Ghosts still waiting for their cells would otherwise stay taken from the pool for good.
  for (BubbleHandler* ghost : remainGhostBubbles_) GiveBack(ghost);
  remainGhostBubbles_.clear();
  // This is the one place where lastCols_ goes down; emptying cells during play leaves it as it
  // was.
  lastCols_ = 0;
  rows_ = kRows;
  cols_ = kInitialCols;
  // A table that grew during the last game shrinks back to 1100 cells here. GetUnLinkBubble
  // notices the changed size and renews its marks.
  grid_.assign(static_cast<size_t>(rows_) * cols_, nullptr);
  initClouds_.clear();
}

bool BubbleGrid::ExtendGrid() {
  if (!Debugger::Assert(cols_ + kExtendCols <= kMaxCols,
                        "BubbleGrid.ExtendGrid : the board holds at most " + std::to_string(kMaxCols) + " rows"))
    return false;
  cols_ += kExtendCols;
  // Rows are added at the end and their width is fixed, so cell (x, y) stays at index y * 11 + x
  // and no view has to move.
  grid_.resize(static_cast<size_t>(rows_) * cols_, nullptr);
  return true;
}

void BubbleGrid::Store(int32_t x, int32_t y, BubbleHandler* bubble) {
  Cell(x, y) = bubble;
  // One past the deepest row ever stored: a bubble in row 7 makes it 8. Row 8 is then the first
  // empty row at which a scan may stop.
  lastCols_ = std::max(lastCols_, y + 1);
}

BubbleHandler* BubbleGrid::Create(const Data::Bubble& bubble, std::span<const int32_t> color, bool isEvent) {
  const Point cell(bubble.x, bubble.y);
  if (!Debugger::Assert(bubble.x >= 0 && bubble.x < rows_ && bubble.y >= 0,
                        "BubbleGrid.Create : bubble off the board " + cell.ToString()))
    return nullptr;
  // Checked before anything is made: a row from the data must not make the table grow without bound.
  if (!Debugger::Assert(bubble.y < Data::Level::kMaxRows && bubble.y < cols_,
                        "BubbleGrid.Create : bubble below the " + std::to_string(Data::Level::kMaxRows) +
                            " rows of level data " + cell.ToString()))
    return nullptr;

  // The view gets its own copy, so the colours drawn and the types changed below never reach the
  // level data, which can build the same board again.
  auto record = std::make_shared<Data::Bubble>(bubble);
  // The event case comes first and replaces the type, so a Morph or Duo built for an event takes
  // neither of the branches below.
  if (isEvent) {
    record->t = Code(BubbleType::Event);
    if (ColorCode::IsRandom(record->c)) record->c = DrawColor(color, record->c);
  } else if (record->t == Code(BubbleType::Morph)) {
    // A Morph draws its colour even when the data names one, unlike the other kinds, which draw
    // only for a random code.
    record->c = DrawColor(color, record->c);
  } else if (record->t == Code(BubbleType::Duo)) {
    // A Duo exists only in the level data: it gets a two-colour code, such as 42 for colours 2 and
    // 4, and is a Normal bubble from then on.
    record->c = DrawTwoColors(color, record->c);
    record->t = Code(BubbleType::Normal);
  } else if (ColorCode::IsRandom(record->c)) {
    record->c = DrawColor(color, record->c);
  }

  BubbleHandler* view = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, gameObject());
  if (!Debugger::Assert(view != nullptr, "BubbleGrid.Create : no view for " + cell.ToString())) return nullptr;
  engine::Vector3 position = Coordinate::PuzzleToWorld(cell);
  // The type is read from the record here and on the next line because SetData below takes the
  // record over by move, leaving the pointer empty.
  if (record->t == Code(BubbleType::Cloud)) initClouds_.push_back(view);
  if (record->t == Code(BubbleType::Wolf)) position.z -= 0.2f;
  view->transform().SetLocalPosition(position);
  view->gameObject()->SetName("bubble[" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "]");
  view->SetData(std::move(record), BubbleState::Stay);
  view->transform().SetLocalScale(Coordinate::sizeX);

  if (BubbleHandler* twice = Cell(cell.x, cell.y)) {
    // The same cell twice in the level data: the later bubble takes it, the earlier view goes back.
    RemoveCloud(twice);
    // The earlier view has to leave the cloud list before it returns to the pool, or the cloud
    // queries would go on reading a view the board no longer holds. For a view that is not a
    // cloud, RemoveCloud does nothing.
    GiveBack(twice);
  }
  Store(cell.x, cell.y, view);
  return view;
}

bool BubbleGrid::FindFreeCellNear(Point point, engine::Vector3 localPosition, Point& found) {
  Coordinate::GetNeighbor2Points(point, 2, ringWork_);
  // The first six are the cells touching `point`; the second ring is a fallback.
  for (size_t from : {size_t{0}, size_t{6}}) {
    // The first pass covers entries 0 to 5 and the second the rest. If the list has six entries or
    // fewer, the second pass is empty.
    const size_t to = from == 0 ? std::min<size_t>(6, ringWork_.size()) : ringWork_.size();
    float best = 0;
    bool any = false;
    for (size_t i = from; i < to; ++i) {
      const Point p = ringWork_[i];
      // The limit is the width of that particular row, not the eleven columns of the table. A cell
      // below the last table row counts as free, since Get gives null there; Set grows the table
      // afterwards.
      if (p.y < 0 || p.x < 0 || p.x >= Coordinate::RowWidth(p.y) || Get(p)) continue;
      const engine::Vector3 centre = Coordinate::PuzzleToWorld(p);
      const float d = (centre.xy() - localPosition.xy()).sqrMagnitude();
      // On equal distances the earlier neighbour stays, so the choice is the same each time.
      if (!any || d < best) {
        best = d;
        found = p;
        any = true;
      }
    }
    // Any free touching cell wins over the second ring, even if a cell out there is nearer. When
    // both rings are full, found is left unwritten.
    if (any) return true;
  }
  return false;
}

bool BubbleGrid::Set(Point point, BubbleHandler* bubble) {
  if (!Debugger::Assert(bubble != nullptr && bubble->bubbleInfo != nullptr, "BubbleGrid.Set : no bubble"))
    return false;
  if (!Debugger::Assert(point.x >= 0 && point.x < rows_ && point.y >= 0,
                        "BubbleGrid.Set : cell off the board " + point.ToString()))
    return false;

  // Where it goes is settled before anything changes, so a refusal leaves board and view as they were.
  BubbleHandler* held = Get(point);
  BubbleHandler* displacedGhost = nullptr;
  // A bubble set again into the cell it already holds counts as no conflict and goes straight
  // through.
  if (held && held != bubble) {
    if (held->t() == kGhostDisable) {
      // Only remembered for now: the row check below can still refuse the shot, and then the ghost
      // must stay in its cell.
      displacedGhost = held;
    } else {
      // Never over a standing bubble: its view would stay on screen with no cell.
      const engine::Vector3 at = transform().InverseTransformPoint(bubble->transform().position());
      // The search takes its start by value, so using point as the result as well does not disturb
      // it. On failure point is unchanged and the message names the cell first asked for.
      if (!Debugger::Assert(FindFreeCellNear(point, at, point), "BubbleGrid.Set : no free cell near " + point.ToString()))
        return false;
    }
  }
  // Checked after the search because the replacement cell may lie up to two rows deeper than the
  // one asked for. It also bounds the growth loop that follows: row 100 takes one step to 150
  // rows, and row 999 stops at 1000.
  if (!Debugger::Assert(point.y < kMaxCols, "BubbleGrid.Set : cell below the " + std::to_string(kMaxCols) +
                                                " rows of the board " + point.ToString()))
    return false;
  while (point.y >= cols_) ExtendGrid();
  // Nothing can refuse the shot any more. The ghost's record still names this cell, which is how
  // SetRemainGhost finds the way back.
  if (displacedGhost) remainGhostBubbles_.push_back(displacedGhost);

  // The parent comes first because the position set next is local to the board object.
  bubble->gameObject()->SetParent(gameObject());
  bubble->transform().SetLocalPosition(Coordinate::PuzzleToWorld(point));
  // The record must follow the view, as the neighbour query by bubble starts from these
  // coordinates. A cell the bubble held before is not cleared here.
  bubble->bubbleInfo->x = point.x;
  bubble->bubbleInfo->y = point.y;
  bubble->gameObject()->SetName("bubble");
  Store(point.x, point.y, bubble);
  return true;
}

void BubbleGrid::Destroy(Point point) {
  // The cloud list and lastCols_ are left alone, so a cloud taken off the board also needs
  // RemoveCloud.
  if (IsValidPoint(point.x, point.y)) Cell(point.x, point.y) = nullptr;
}

// ----- counts and colours -----

int BubbleGrid::GetRemainCount() const {
  int n = 0;
  Scan(lastCols_, 0, [&](BubbleHandler*, int32_t) { ++n; });
  return n;
}

int BubbleGrid::GetRemainColorBubbleCount() const {
  int n = 0;
  Scan(lastCols_, 0, [&](BubbleHandler* b, int32_t) {
    // Bubbles already popping or falling are left out, so the count can reach zero while their
    // views are still in the table.
    if (BubbleKind::IsColorType(b->t()) && b->state == BubbleState::Stay) ++n;
  });
  return n;
}

int32_t BubbleGrid::GetHighY() const {
  // Every bubble lies above lastCols, so the deepest filled row is found from there upward.
  for (int32_t y = std::min(lastCols_, cols_) - 1; y > 0; --y) {
    const auto row = grid_.begin() + static_cast<std::ptrdiff_t>(y) * kRows;
    if (std::any_of(row, row + kRows, [](BubbleHandler* b) { return b != nullptr; })) return y;
  }
  return 0;
}

void BubbleGrid::AddColors(int32_t fromRow, int32_t toRow, std::vector<int32_t>& out) const {
  // Only real colours are offered: 9 (the digit of an unresolved 99) or a digit of a code from 100 on
  // would make shots of no colour at all.
  auto add = [&](BubbleHandler* b, int32_t) {
    if (!BubbleKind::IsColorType(b->t()) || b->state != BubbleState::Stay) return;
    const int32_t c = b->c();
    if (c < 0 || c >= ColorCode::kRandom) return;
    if (ColorCode::IsSingle(ColorCode::Low(c))) AddOnce(out, ColorCode::Low(c));
    // Without the test for two digits, a plain 3 would yield a high digit of 0 and offer Red. A
    // code of 42 adds 2 above and 4 here.
    if (c > 9 && ColorCode::IsSingle(ColorCode::High(c))) AddOnce(out, ColorCode::High(c));
  };
  // A negative toRow means down to the end of the bubbles. Otherwise toRow itself is excluded,
  // hence the minus one below.
  if (toRow < 0) {
    Scan(lastCols_, fromRow, add);
    return;
  }
  ForRows(fromRow, toRow - 1, add);
}

std::vector<int32_t> BubbleGrid::GetRemainColor(int32_t calculateColorLineCount) const {
  std::vector<int32_t> out;
  GetRemainColor(calculateColorLineCount, out);
  return out;
}

void BubbleGrid::GetRemainColor(int32_t calculateColorLineCount, std::vector<int32_t>& out) const {
  out.clear();
  // With the deepest row at 20 and a count of 8, rows 12 and down are read first, and rows 0 to 11
  // only if those gave no colour. With the deepest row at 5, above is -3, the first pass covers
  // the whole board and the second is skipped.
  const int32_t above = GetHighY() - calculateColorLineCount;
  const int32_t start = std::max(above, 0);
  AddColors(start, -1, out);
  if (out.empty() && above > 0) AddColors(0, start, out);
}

// ----- lists of bubbles -----

std::vector<BubbleHandler*> BubbleGrid::GetRemainBubbles() const {
  std::vector<BubbleHandler*> out;
  GetRemainBubbles(out);
  return out;
}

void BubbleGrid::GetRemainBubbles(std::vector<BubbleHandler*>& out) const {
  CollectInto(out, [](BubbleHandler*) { return true; });
}

std::vector<BubbleHandler*> BubbleGrid::GetAllDropBubbles() {
  std::vector<BubbleHandler*> out = GetRemainBubbles();
  // The bubbles keep their cells; only the state changes, so GetDropBubbles can still find them in
  // the table.
  for (BubbleHandler* b : out) b->state = BubbleState::Drop;
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetBubbles(BubbleState state) const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [state](BubbleHandler* b) { return b->state == state; });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetBubbles(int32_t typeIndex) const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [typeIndex](BubbleHandler* b) { return b->t() == typeIndex; });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetGhostBubbles() const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [](BubbleHandler* b) {
    return b->t() == Code(BubbleType::GhostEnable) || b->t() == Code(BubbleType::GhostDisable);
  });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetChangeSpikeBubbles() const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [](BubbleHandler* b) {
    return b->t() == Code(BubbleType::SpikeEnable) || b->t() == Code(BubbleType::SpikeDisable);
  });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetChangeBubbles() const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [](BubbleHandler* b) {
    return b->t() == Code(BubbleType::Morph) || b->t() == Code(BubbleType::SpikeEnable) ||
           b->t() == Code(BubbleType::SpikeDisable);
  });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetSpecialBubbles() const {
  std::vector<BubbleHandler*> out;
  CollectInto(out, [](BubbleHandler* b) {
    return b->state == BubbleState::Lightning || b->state == BubbleState::Fire || b->state == BubbleState::Beam;
  });
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetDropBubbles(int32_t parkingY) const {
  std::vector<BubbleHandler*> out;
  GetDropBubbles(parkingY, out);
  return out;
}

void BubbleGrid::GetDropBubbles(int32_t parkingY, std::vector<BubbleHandler*>& out) const {
  out.clear();
  // A landing row deeper than lastCols_ pushes the stopping point down: with lastCols_ 12 and
  // parkingY 15, empty rows 12 to 14 do not end the scan.
  Scan(LandingLimit(parkingY), 0, [&](BubbleHandler* b, int32_t) {
    if (b->state == BubbleState::Drop) out.push_back(b);
  });
}

std::vector<BubbleHandler*> BubbleGrid::GetBubbleOverDeadline(int32_t deadline, int32_t highY) const {
  std::vector<BubbleHandler*> out;
  ForRows(deadline, highY, [&](BubbleHandler* b, int32_t) { out.push_back(b); });
  return out;
}

// ----- lists of cells -----

std::vector<Point> BubbleGrid::GetVacantPoints() const {
  std::vector<Point> out;
  // One flag per cell keeps a cell that touches several bubbles from being listed more than once,
  // without searching the result.
  std::vector<uint8_t> listed(grid_.size(), 0);
  // The walk goes column by column, so the result is not in the row order of the other queries.
  for (int32_t x = 0; x < rows_; ++x)
    for (int32_t y = 0; y < cols_; ++y) {
      if (!Get(x, y)) continue;
      for (Point n : Coordinate::GetNeighborPoints({x, y})) {
        // The test against cols_ also keeps the index into listed within bounds.
        if (n.x < 0 || n.y < 1 || n.x >= Coordinate::RowWidth(n.y) || n.y >= cols_ || Get(n)) continue;
        uint8_t& seen = listed[static_cast<size_t>(n.y) * kRows + static_cast<size_t>(n.x)];
        if (seen) continue;
        seen = 1;
        out.push_back(n);
      }
    }
  return out;
}

std::vector<Point> BubbleGrid::GetEdgeBubblePointsInScreen() const {
  std::vector<Point> out;
  const int32_t high = GetHighY();
  if (high == 0) return out;
  // Starts at the deepest filled row, not the empty one below it, and leaves out row 0. A board
  // with bubbles in row 0 alone has already returned an empty list.
  for (int32_t y = std::min(high, cols_ - 1); y >= 1; --y) {
    for (int32_t x = 0; x < Coordinate::RowWidth(y); ++x) {
      const BubbleHandler* here = Get(x, y);
      // A cell whose bubble is popping or falling counts as open, just like an empty one.
      if (here && here->state == BubbleState::Stay) continue;
      const BubbleNeighbors standing = GetNeighborBubblesByState(x, y, BubbleState::Stay);
      if (!standing.empty()) out.emplace_back(x, y);
    }
    // The ten rows above the deepest one are always visited; past them, the first row that gives a cell ends it.
    if (high - y >= 10 && !out.empty()) break;
  }
  return out;
}

// ----- neighbours -----

BubbleNeighbors BubbleGrid::GetNeighborBubbles(int32_t x, int32_t y) const {
  BubbleNeighbors out;
  if (!IsValidPoint(x, y)) return out;
  for (Point n : Coordinate::GetNeighborPoints({x, y}))
    if (BubbleHandler* b = Get(n)) out.push_back(b);
  return out;
}

BubbleNeighbors BubbleGrid::GetNeighborBubbles(const BubbleHandler* bubble) const {
  // A missing bubble or one without a record has no neighbours, so callers get an empty list.
  if (!bubble || !bubble->bubbleInfo) return {};
  return GetNeighborBubbles(bubble->x(), bubble->y());
}

BubbleNeighbors BubbleGrid::GetNeighborBubblesByState(int32_t x, int32_t y, BubbleState state) const {
  BubbleNeighbors out;
  for (BubbleHandler* b : GetNeighborBubbles(x, y))
    if (b->state == state) out.push_back(b);
  return out;
}

// ----- linking, clouds, ghost, ice, collision -----

std::vector<BubbleHandler*> BubbleGrid::GetUnLinkBubble(int32_t parkingY) {
  std::vector<BubbleHandler*> out;
  GetUnLinkBubble(parkingY, out);
  return out;
}

void BubbleGrid::GetUnLinkBubble(int32_t parkingY, std::vector<BubbleHandler*>& out) {
  // The Link/Unlink marks live in a compact table of the cells rather than in the views, so the walk
  // touches one byte per neighbour instead of a view each; the views' states end as the marks leave them.
  enum : uint8_t { kNone = 0, kUnlink = 1, kLink = 2 };
  out.clear();
  linkWork_.clear();
  // The size differs after the table has grown or been reset. Otherwise old marks stay in place
  // and the loop below overwrites those it needs.
  if (linkMarks_.size() != grid_.size()) linkMarks_.assign(grid_.size(), kNone);
  const int32_t limit = LandingLimit(parkingY);

  // Anchors (standing row-0 bubbles and every cloud) are linked; everything else that could fall is not
  // yet; bubbles being popped take no part. Every cell of a visited row gets a mark, so the walk below
  // reads nothing stale.
  int32_t endRow = cols_;
  for (int32_t y = 0; y < cols_; ++y) {
    const size_t rowStart = static_cast<size_t>(y) * kRows;
    bool any = false;
    for (int32_t x = 0; x < kRows; ++x) {
      uint8_t mark = kNone;
      if (BubbleHandler* b = grid_[rowStart + static_cast<size_t>(x)]) {
        any = true;
        // A cloud holds others whatever its state, while a bubble in row 0 must be standing. One
        // in row 0 in another state is treated like any other bubble and needs a neighbour to hold
        // it.
        if ((y == 0 && b->state == BubbleState::Stay) || b->t() == Code(BubbleType::Cloud)) {
          mark = kLink;
          linkWork_.emplace_back(x, y);
        } else if (b->state != BubbleState::Match) {
          mark = kUnlink;
        }
      }
      linkMarks_[rowStart + static_cast<size_t>(x)] = mark;
    }
    if (!any && y >= limit) {
      // The empty row that ends the loop is counted in because it has fresh marks. All of them are
      // kNone, so the walk cannot pass through it to the old marks further down.
      endRow = y + 1;
      break;
    }
  }

  auto reach = [&](int32_t x, int32_t y) {
    if (!IsValidPoint(x, y)) return;
    uint8_t& mark = linkMarks_[static_cast<size_t>(y) * kRows + static_cast<size_t>(x)];
    // Only an unlinked cell is marked and queued, so each cell enters the list at most once and
    // the walk ends.
    if (mark == kUnlink) {
      mark = kLink;
      linkWork_.emplace_back(x, y);
    }
  };
  // The six neighbours in their usual order, spelled out so they stay in registers.
  for (size_t i = 0; i < linkWork_.size(); ++i) {
    // A copy, not a reference: reach appends to linkWork_, which may move its storage. The loop
    // counts by index for the same reason.
    const Point p = linkWork_[i];
    // Odd rows sit half a cell to the right, so their neighbours above and below shift by one.
    // From (4, 2) those are columns 3 and 4, from (4, 3) columns 4 and 5.
    const int32_t a = p.x + (Coordinate::IsOddRow(p.y) ? 1 : 0);
    reach(p.x - 1, p.y);
    reach(p.x + 1, p.y);
    reach(a - 1, p.y + 1);
    reach(a, p.y + 1);
    reach(a - 1, p.y - 1);
    reach(a, p.y - 1);
  }

  for (int32_t y = 0; y < endRow; ++y)
    for (int32_t x = 0; x < kRows; ++x) {
      const size_t at = static_cast<size_t>(y) * kRows + static_cast<size_t>(x);
      BubbleHandler* b = grid_[at];
      if (!b || linkMarks_[at] == kNone) continue;
      if (linkMarks_[at] == kUnlink) out.push_back(b);
      // The unlinked bubbles become Stay too, so only the list tells which ones lost their hold.
      // Popping bubbles were skipped above and keep their state.
      b->state = BubbleState::Stay;
    }
}

std::vector<BubbleHandler*> BubbleGrid::GetCloudBubbles() const {
  std::vector<BubbleHandler*> out;
  for (BubbleHandler* b : initClouds_)
    if (b->state == BubbleState::Cloud) out.push_back(b);
  return out;
}

std::vector<BubbleHandler*> BubbleGrid::GetUnLinkCloud() const {
  std::vector<BubbleHandler*> out;
  for (BubbleHandler* b : initClouds_) {
    const BubbleNeighbors n = GetNeighborBubbles(b);
    // A cloud with no neighbours at all passes as well. Only the neighbour's state counts, so
    // another cloud in state Stay is enough to keep this one out.
    if (std::none_of(n.begin(), n.end(), [](BubbleHandler* x) { return x->state == BubbleState::Stay; }))
      out.push_back(b);
  }
  return out;
}

void BubbleGrid::RemoveCloud(BubbleHandler* bubble) {
  auto it = std::find(initClouds_.begin(), initClouds_.end(), bubble);
  // Only the list entry goes; the cell and the view are left to the caller.
  if (it != initClouds_.end()) initClouds_.erase(it);
}

void BubbleGrid::SetRemainGhost() {
  for (BubbleHandler* ghost : remainGhostBubbles_) {
    const int32_t x = ghost->x();
    const int32_t y = ghost->y();
    // The cell may still hold the shot that displaced the ghost, or another bubble by now; the
    // ghost then goes back to the pool and does not overwrite it.
    if (IsValidPoint(x, y) && !Get(x, y))
      Store(x, y, ghost);
    else
      GiveBack(ghost);
  }
  remainGhostBubbles_.clear();
}

void BubbleGrid::SetIceShine(int32_t colNumber) {
  // Despite its name, colNumber is a row: 30 lights rows 21 to 30, and 4 lights rows 0 to 4
  // because ForRows clips the start.
  ForRows(colNumber - 9, colNumber, [](BubbleHandler* b, int32_t) {
    if (b->t() == Code(BubbleType::Ice)) b->SetIceShine();
  });
}

bool BubbleGrid::IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos) const {
  return IsCollidingBubble(startPos, endPos, GetWorldFrame());
}

BubbleGrid::WorldFrame BubbleGrid::GetWorldFrame() const { return {transform().worldToLocalMatrix(), transform().position()}; }

bool BubbleGrid::IsCollidingBubble(engine::Vector3 startPos, engine::Vector3 endPos, const WorldFrame& frame) const {
  const engine::Vector3 middle = (startPos + endPos) * 0.5f;
  // Only the cell under the middle of the step and its neighbours are tested, so steps have to be
  // short compared with a bubble or one could be jumped over.
  const Point cell = Coordinate::WorldToPuzzle(frame.worldToLocal.MultiplyPoint3x4(middle));
  const engine::Vector3 origin = frame.origin;
  const float reach = Coordinate::sizeX * collisionRate;
  auto touches = [&](Point p) {
    const BubbleHandler* b = Get(p);
    // A disabled ghost lets the shot through, which is how a shot can come to land in its cell and
    // Set has to displace it.
    if (!b || b->state != BubbleState::Stay || b->t() == kGhostDisable) return false;
    // Only the board's position is added, so the centres match the views as long as the board is
    // neither turned nor scaled. The distance below ignores depth.
    const engine::Vector3 centre = origin + Coordinate::PuzzleToWorld(p);
    return Coordinate::GetDistancePointToLine(centre.xy(), startPos.xy(), endPos.xy()) <= reach;
  };
  for (Point n : Coordinate::GetNeighborPoints(cell))
    if (touches(n)) return true;
  return touches(cell);
}
