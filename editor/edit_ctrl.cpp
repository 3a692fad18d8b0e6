/*
 * Keeps a grid of pooled bubble views in step with what the designer loads, paints and erases.
 * Init comes first, with camera and board set: it sizes the cells, makes the grid and lays the
 * backdrop. Update turns the pointer into a cell through CellAtScreen and hands it to PaintAt or
 * EraseAt, which apply the rules and fill or empty slots through Place and GiveBack. The edited
 * bubbles live in the records the views hold, and GetBubbles collects them from there.
 */
#include "editor/edit_ctrl.h"

#include <string>

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_type.h"
#include "puzzle/color_code.h"

using Hollyfen::Debugger;
using Hollyfen::HFPool;

namespace {

// Backdrop cells stand behind the bubbles.
constexpr float kTileDepth = 0.5f;
// Row 0 hangs this many rows below the top of the view.
constexpr float kTopMargin = 0.6f;

bool IsNormal(int32_t t) { return t == Code(BubbleType::Normal); }

}  // namespace

// Even rows have 11 cells and odd rows 10, so {10, 0} is on the board and {10, 1} is not. The row
// is tested before RowWidth is asked about it.
bool EditCtrl::OnBoard(Point cell) {
  return cell.y >= 0 && cell.y < kRows && cell.x >= 0 && cell.x < Coordinate::RowWidth(cell.y);
}

// Null means no grid, a cell off the board or an empty cell alike. An off-board neighbour would
// thus look free, so WolfFits checks the bounds itself.
BubbleHandler* EditCtrl::At(Point cell) const {
  if (!grid || !OnBoard(cell)) return nullptr;
  return (*grid)[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get();
}

// The order matters: the cell size is set before the board is hung by it and the backdrop laid
// with it, and the old views go back to the pool while the old grid still refers to them.
void EditCtrl::Init() {
  if (engine::Camera* cam = viewCamera.get()) {
    const float nearClip = cam->nearClipPlane();
    const engine::Vector3 low = cam->ViewportToWorldPoint({0, 0, nearClip});
    const engine::Vector3 high = cam->ViewportToWorldPoint({1, 1, nearClip});
    const float width = high.x - low.x;
    // An orthographic size of 10 at 640 x 960 shows 20 * 640 / 960 = 13.33 units, so a cell is
    // 13.33 / 11 = 1.21 wide. Without a positive width the former size stays.
    if (width > 0) Coordinate::SetCellSize(width / static_cast<float>(Coordinate::width));
    if (engine::GameObject* b = board.get()) {
      const engine::Vector3 at = b->transform().position();
      b->transform().SetPosition({(low.x + high.x) / 2, high.y - Coordinate::sizeY * kTopMargin, at.z});
    }
  }
  if (grid)
    for (int32_t x = 0; x < Coordinate::width; ++x)
      for (int32_t y = 0; y < kRows; ++y) GiveBack({x, y});
  grid = std::make_unique<Grid>();
  currentBubble = Data::Bubble{};
  LayBackdrop();
}

void EditCtrl::LayBackdrop() {
  // Tiles already laid are placed again rather than given back and taken anew: a tile given back is
  // free only from the next frame, and entering the screen lays the backdrop twice in one frame.
  engine::GameObject* parent = board.get();
  size_t next = 0;
  for (int32_t y = 0; y < kRows; ++y) {
    for (int32_t x = 0; x < Coordinate::RowWidth(y); ++x) {
      // Null means the list is still too short or its reference yields no object. The second case
      // refills the same slot, so the tiles after it keep their cells.
      engine::GameObject* tile = next < defaultBoards.size() ? defaultBoards[next].get() : nullptr;
      if (!tile) {
        tile = HFPool::GetItem(kTileTemplate, parent);
        if (!tile) {
          Debugger::LogError("EditCtrl : no \"DefaultBoard\" template for the backdrop");
          return;
        }
        if (next < defaultBoards.size())
          defaultBoards[next] = tile;
        else
          defaultBoards.emplace_back(tile);
      }
      engine::Vector3 at = Coordinate::PuzzleToWorld(x, y);
      at.z = kTileDepth;
      tile->transform().SetLocalPosition(at);
      tile->transform().SetLocalScale(Coordinate::sizeX);
      ++next;
    }
  }
}

void EditCtrl::LevelLoad(Data::Level* level) {
  currentLevel = level;
  if (!level) return;
  if (!grid) grid = std::make_unique<Grid>();
  for (const Data::Bubble& b : level->bubbles) {
    const Point cell{b.x, b.y};
    if (!OnBoard(cell)) {
      Debugger::LogError("EditCtrl.LevelLoad : bubble (" + std::to_string(b.x) + "," + std::to_string(b.y) +
                         ") lies off the board and is left out");
      continue;
    }
    // A cell named twice: the later bubble takes it, the earlier view goes back.
    GiveBack(cell);
    if (BubbleHandler* view = Place(cell, std::make_shared<Data::Bubble>(b))) view->gameObject()->SetName("bubble");
  }
}

// Overwrites the slot without giving back a view already there, and checks neither grid nor cell.
// Callers must bring an empty cell on the board: LevelLoad clears it first, PaintAt and WolfFits
// have looked.
BubbleHandler* EditCtrl::Place(Point cell, std::shared_ptr<Data::Bubble> record) {
  BubbleHandler* view = HFPool::GetItem<BubbleHandler>(kBubbleTemplate, board.get());
  if (!Debugger::Assert(view != nullptr, "EditCtrl : no \"Bubble\" view")) return nullptr;
  view->transform().SetLocalPosition(Coordinate::PuzzleToWorld(cell));
  view->transform().SetLocalScale(Coordinate::sizeX);
  (*grid)[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)] = view;
  view->SetData(std::move(record), BubbleState::Stay);
  return view;
}

void EditCtrl::GiveBack(Point cell) {
  if (!grid || !OnBoard(cell)) return;
  engine::Ref<BubbleHandler>& slot = (*grid)[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
  if (BubbleHandler* view = slot.get()) HFPool::Abandon(view->gameObject());
  slot = nullptr;
}

std::vector<Data::Bubble> EditCtrl::GetBubbles() const {
  std::vector<Data::Bubble> out;
  if (!grid) return out;
  for (int32_t y = 0; y < kRows; ++y)
    for (int32_t x = 0; x < Coordinate::width; ++x)
      if (BubbleHandler* view = (*grid)[static_cast<size_t>(x)][static_cast<size_t>(y)].get())
        if (view->bubbleInfo) out.push_back(*view->bubbleInfo);
  return out;
}

// The grid stays allocated but empty, so a later Init sweeps it without effect and takes its tiles
// from the pool again.
void EditCtrl::Delete() {
  if (grid)
    for (int32_t x = 0; x < Coordinate::width; ++x)
      for (int32_t y = 0; y < kRows; ++y) GiveBack({x, y});
  // Pooled tiles go back to their pool: destroying them would leave the pool holding dead objects.
  for (engine::Ref<engine::GameObject>& tile : defaultBoards)
    if (engine::GameObject* go = tile.get()) HFPool::Abandon(go);
  defaultBoards.clear();
}

// The wolf's six neighbours must lie on the board too, which leaves rows 1 to 98 and columns 1 to
// 9, or 1 to 8 in an odd row: {9, 4} can fit, {9, 5} cannot. The cell itself is not tested, since
// PaintAt asks only about an empty one.
bool EditCtrl::WolfFits(Point cell) const {
  const bool odd = Coordinate::IsOddRow(cell.y);
  if (cell.x < 1 || cell.y < 1 || cell.y > kRows - 2 || cell.x > 9 || (odd && cell.x > 8)) return false;
  for (Point n : Coordinate::GetNeighborPoints(cell))
    if (At(n) != nullptr) return false;
  return true;
}

void EditCtrl::PaintAt(Point cell) {
  if (!grid || !OnBoard(cell)) return;
  // Held over a cell it has painted, the button comes here every frame: decide before making anything.
  const int32_t c = currentBubble.c, t = currentBubble.t;
  if (BubbleHandler* held = At(cell)) {
    if (!IsNormal(t) || !held->bubbleInfo || !IsNormal(held->bubbleInfo->t)) return;
    const int32_t had = held->bubbleInfo->c;
    // A mixed colour is one two-digit number, higher digit first: 1 painted on 5 gives 51. Being
    // above 9, it is left alone on the next frame of a held button.
    if (ColorCode::IsRandom(c) || had > 9 || had == c) return;
    held->SetData(std::make_shared<Data::Bubble>(Data::Bubble{cell.x, cell.y, ColorCode::TwoColor(had, c), t}),
                  BubbleState::Stay);
    return;
  }
  const bool wolf = t == Code(BubbleType::Wolf);
  if (wolf && !WolfFits(cell)) return;
  Place(cell, std::make_shared<Data::Bubble>(Data::Bubble{cell.x, cell.y, c, t}));
  if (!wolf) return;
  // Each ring piece is a bubble record of its own, so GetBubbles returns seven for one wolf.
  for (Point n : Coordinate::GetNeighborPoints(cell))
    Place(n, std::make_shared<Data::Bubble>(Data::Bubble{n.x, n.y, 0, Code(BubbleType::WolfNeighbor)}));
}

void EditCtrl::EraseAt(Point cell) {
  BubbleHandler* held = At(cell);
  if (!held || !held->bubbleInfo) return;
  const int32_t t = held->bubbleInfo->t;
  // A ring piece goes only together with the wolf it surrounds.
  if (t == Code(BubbleType::WolfNeighbor)) return;
  if (t == Code(BubbleType::Wolf))
    for (Point n : Coordinate::GetNeighborPoints(cell)) GiveBack(n);
  GiveBack(cell);
}

Point EditCtrl::CellAtScreen(engine::Vector3 screen) const {
  engine::Camera* cam = viewCamera.get();
  engine::GameObject* b = board.get();
  if (!cam || !b) return Coordinate::kNowhere;
  const engine::Vector3 world = cam->ScreenToWorldPoint(screen);
  // Going through the board's inverse transform keeps the cell right after the arrow keys have
  // moved or scaled the board.
  return Coordinate::WorldToPuzzle(b->transform().InverseTransformPoint(world));
}

void EditCtrl::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetMouseButton(0))
    PaintAt(CellAtScreen(Input::mousePosition()));
  else if (Input::GetMouseButton(1))
    EraseAt(CellAtScreen(Input::mousePosition()));

  engine::GameObject* b = board.get();
  // Only the keys are held back by a focused text field; painting and erasing with the buttons has
  // already happened.
  if (!b || (keyboardTaken && keyboardTaken())) return;
  engine::Transform& t = b->transform();
  const float scale = t.localScale().x;
  if (Input::GetKey(KeyCode::DownArrow)) {
    t.SetLocalPosition(t.localPosition() + engine::Vector3{0, 1, 0});
  } else if (Input::GetKey(KeyCode::UpArrow)) {
    t.SetLocalPosition(t.localPosition() - engine::Vector3{0, 1, 0});
  } else if (Input::GetKey(KeyCode::LeftArrow)) {
    if (scale > kMinScale) t.SetLocalScale(t.localScale() - engine::Vector3{kScaleStep, kScaleStep, kScaleStep});
  } else if (Input::GetKey(KeyCode::RightArrow)) {
    if (scale < kMaxScale) t.SetLocalScale(t.localScale() + engine::Vector3{kScaleStep, kScaleStep, kScaleStep});
  } else if (Input::GetKey(KeyCode::Delete)) {
    EraseAt(CellAtScreen(Input::mousePosition()));
  }
}
