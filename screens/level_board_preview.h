#pragma once
// The stand-in play screen's picture of its level: the level's board, built by the puzzle's own board
// and bubble views when the screen is entered and given back to the pool when it is left, until the
// level controller plays it.

#include <any>

#include "engine/component.h"
#include "engine/ref.h"
#include "puzzle/bubble_grid.h"

class LevelBoardPreview : public engine::Component {
 public:
  engine::Ref<BubbleGrid> grid;
  float cellWidth = 0.85f;  // world units: the seven rows of the deepest level fit below the screen's texts

  LevelBoardPreview();

  // Builds the board of the current level; an empty board without one.
  void Show();
  void Clear();
};
