#pragma once
// The phase that ends a level whose moves are spent: the state becomes FINAL and the failure runs; it
// stays until a continue brings the level back. Moves added meanwhile send it back to Idle instead.

#include "puzzle/game_pump.h"

class FailPump final : public GamePump {
 public:
  using GamePump::GamePump;
  PUMP_STATE State() const override { return PUMP_STATE::FAIL; }
  GamePump* Next() override;
};
