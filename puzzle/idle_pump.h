#pragma once
// The phase between turns: it waits for the next landing, or runs the End phase without a shot when
// the controller asks for a board placement.

#include "puzzle/game_pump.h"

class IdlePump final : public GamePump {
 public:
  using GamePump::GamePump;
  PUMP_STATE State() const override { return PUMP_STATE::IDLE; }
  GamePump* Next() override;
};
