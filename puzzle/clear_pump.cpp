#include "puzzle/clear_pump.h"

#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* ClearPump::Next() {
  PuzzleCtrl& pc = PC();
  if (pc.State() != GAMESTATE::OVER) {
    pc.SetState(GAMESTATE::FINAL);
    pc.ExecuteBonusTime();
  }
  return pc.idlePump.get();
}
