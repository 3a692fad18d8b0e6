/*
 * Start-up entry that registers the sprite drawings first, then the templates and play-area
 * sprites.
 */
#include "puzzle/puzzle_templates.h"

#include "puzzle/puzzle_play_area.h"

void RegisterPuzzleTemplates() {
  RegisterBubbleSprites();
  RegisterGuideSprites();
  RegisterBubbleTemplate();
  RegisterBubbleSmokeTemplate();
  RegisterCloudDeathTemplate();
  PuzzlePlayArea::RegisterSprites();
}
