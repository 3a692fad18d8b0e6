#include "puzzle/fail_pump.h"

#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* FailPump::Next() {
  PuzzleCtrl& pc = PC();
  if (pc.State() == GAMESTATE::FINAL) return this;
  if (pc.State() == GAMESTATE::OVER) return pc.idlePump.get();
  // Moves bought since the End phase decided: the level goes on instead of standing still in FINAL.
  if (!pc.IsFailLevel()) return pc.idlePump.get();
  pc.SetState(GAMESTATE::FINAL);
  pc.ExecuteFail();
  return this;
}
