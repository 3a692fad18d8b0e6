/*
 * The first call pops the clouds and keeps the phase; later calls count down the reported time,
 * then reset the spike phase and return it.
 */
#include "puzzle/cloud_pump.h"

#include "engine/time.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/spike_pump.h"

GamePump* CloudPump::Next() {
  PuzzleCtrl& pc = PC();
  if (!isWait) {
    isWait = true;
    pc.SetRemainCloudState();
    pc.CloudBubble([this](float time) {
      if (time > 0) waitTime = time;
    });
    return this;
  }
  if (waitTime >= 0) {
    waitTime -= engine::Time::deltaTime();
    if (waitTime >= 0) return this;
  }
  pc.spikePump->ResetPump();
  return pc.spikePump.get();
}
