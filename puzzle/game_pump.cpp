/*
 * Picks the phase after a turn, testing clear before fail so that winning with the last move
 * counts.
 */
#include "puzzle/game_pump.h"

#include "puzzle/clear_pump.h"
#include "puzzle/fail_pump.h"
#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* GamePump::GetNextPhaseOfEnd() const {
  PuzzleCtrl& pc = PC();
  if (pc.IsClear()) return pc.clearPump.get();
  if (pc.IsFailLevel()) return pc.failPump.get();
  return pc.idlePump.get();
}
