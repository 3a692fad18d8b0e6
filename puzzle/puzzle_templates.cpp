#include "puzzle/puzzle_templates.h"

void RegisterPuzzleTemplates() {
  RegisterBubbleSprites();
  RegisterBubbleTemplate();
  RegisterBubbleSmokeTemplate();
  RegisterCloudDeathTemplate();
}
