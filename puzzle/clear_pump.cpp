#include "puzzle/clear_pump.h"

#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* ClearPump::Next() {
  PuzzleCtrl& pc = PC();
  if (pc.State() != GAMESTATE::OVER) {
    pc.SetState(GAMESTATE::FINAL);
    // The screen hides what would spend coins on moves nobody can use any more.
    pc.onPuzzleClearStart();
    pc.ExecuteBonusTime();
  }
  return pc.idlePump.get();
}
