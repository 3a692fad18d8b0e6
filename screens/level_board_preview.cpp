/*
 * Redraws the current level on entering the scene and resets the grid on leaving it; the
 * constructor ties both to their messages.
 */
#include "screens/level_board_preview.h"

#include "data/data_container.h"
#include "data/level.h"
#include "data/root.h"
#include "puzzle/coordinate.h"

LevelBoardPreview::LevelBoardPreview() {
  RegisterMessage("OnEnterScene", [this](const std::any&) { Show(); });
  RegisterMessage("OnLeaveScene", [this](const std::any&) { Clear(); });
}

void LevelBoardPreview::Show() {
  BubbleGrid* board = grid.get();
  if (!board) return;
  // Resetting ahead of the level lookup leaves no earlier level on display when none is current.
  board->Init();
  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  const Data::Level* level = data ? data->currentLevel : nullptr;
  if (!level) return;
  Coordinate::SetCellSize(cellWidth);
  for (const Data::Bubble& b : level->bubbles) board->Create(b, level->boardCondition.color, false);
  board->SetIceShine(board->GetHighY());
}

void LevelBoardPreview::Clear() {
  if (BubbleGrid* board = grid.get()) board->Init();
}
