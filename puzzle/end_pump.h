#pragma once
// The last phase of a turn: it places the board (not while the start slide runs) and, once the
// placement has called back, decides between clear, fail and the next turn.

#include "puzzle/game_pump.h"

class EndPump final : public GamePump {
 public:
  using GamePump::GamePump;

  float waitTime = 0;  // only ever reset
  bool isWait = false;
  bool finished = false;

  PUMP_STATE State() const override { return PUMP_STATE::END; }
  GamePump* Next() override;
  void ResetPump() override {
    waitTime = 0;
    isWait = false;
  }
};
