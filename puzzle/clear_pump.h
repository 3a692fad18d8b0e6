#pragma once
// The phase that ends a cleared level: the state becomes FINAL and the clear bonus starts.

#include "puzzle/game_pump.h"

class ClearPump final : public GamePump {
 public:
  using GamePump::GamePump;
  PUMP_STATE State() const override { return PUMP_STATE::CLEAR; }
  GamePump* Next() override;
};
