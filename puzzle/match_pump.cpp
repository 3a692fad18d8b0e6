/*
 * Runs the match and the drop as two steps of one phase, each held back until the bubbles are
 * stable, then resets the cloud phase and passes control to it.
 */
#include "puzzle/match_pump.h"

#include "puzzle/cloud_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* MatchPump::Next() {
  PuzzleCtrl& pc = PC();
  if (!pc.IsAllBubbleStable()) return this;
  if (!isWait) {
    isWait = true;
    pc.Match();
    return this;
  }
  pc.SetPopCombo();
  pc.Drop(dropBubbles);
  pc.SetDropCombo();
  pc.cloudPump->ResetPump();
  return pc.cloudPump.get();
}
