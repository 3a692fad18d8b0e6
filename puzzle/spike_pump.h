#pragma once
// The one-frame phase that switches the switching spikes.

#include "puzzle/game_pump.h"

class SpikePump final : public GamePump {
 public:
  using GamePump::GamePump;
  PUMP_STATE State() const override { return PUMP_STATE::SPIKE; }
  GamePump* Next() override;
};
