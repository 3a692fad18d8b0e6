/*
 * Changes the spike bubbles, then resets the end pump and hands over to it.
 */
#include "puzzle/spike_pump.h"

#include "puzzle/end_pump.h"
#include "puzzle/puzzle_ctrl.h"

GamePump* SpikePump::Next() {
  PuzzleCtrl& pc = PC();
  pc.ChangeSpikeBubble([](float) {});
  pc.endPump->ResetPump();
  return pc.endPump.get();
}
