/*
 * Rewinds End before entering it, since a leftover isWait would skip the new board placement.
 */
#include "puzzle/idle_pump.h"

#include "puzzle/end_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* IdlePump::Next() {
  PuzzleCtrl& pc = PC();
  if (pc.State() == GAMESTATE::OVER || !pc.isTryBoardPosition) return this;
  pc.endPump->ResetPump();
  return pc.endPump.get();
}
