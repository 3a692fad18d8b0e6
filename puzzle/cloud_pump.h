#pragma once
// The phase that pops the clouds left without a standing neighbour; it lasts at least two frames, and
// half a second more when clouds popped.

#include "puzzle/game_pump.h"

class CloudPump final : public GamePump {
 public:
  using GamePump::GamePump;

  bool isWait = false;
  float waitTime = 0;  // seconds still to wait

  PUMP_STATE State() const override { return PUMP_STATE::CLOUD; }
  GamePump* Next() override;
  void ResetPump() override {
    isWait = false;
    waitTime = 0;
  }
};
