/*
 * Asks for one board placement per reset and polls a flag, cleared beforehand so that an immediate
 * callback survives.
 */
#include "puzzle/end_pump.h"

#include "puzzle/puzzle_ctrl.h"

GamePump* EndPump::Next() {
  PuzzleCtrl& pc = PC();
  if (!isWait) {
    isWait = true;
    finished = false;
    if (pc.IsStart)
      finished = true;
    else
      pc.BoardPosition(false, [this](float) { finished = true; });
    return this;
  }
  return finished ? GetNextPhaseOfEnd() : this;
}
