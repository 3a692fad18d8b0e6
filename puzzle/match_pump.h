#pragma once
// The phase after a landing: it waits until every pop of the turn has reported, runs the match once,
// waits again for the pops the match started, then scores the combos and drops the unheld bubbles.

#include <vector>

#include "puzzle/game_pump.h"

class BubbleHandler;

class MatchPump final : public GamePump {
 public:
  using GamePump::GamePump;

  std::vector<BubbleHandler*> dropBubbles;  // the bubbles to drop this turn; the match writes them
  bool isWait = false;                      // the match has run

  PUMP_STATE State() const override { return PUMP_STATE::MATCH; }
  GamePump* Next() override;
  void ResetPump() override {
    isWait = false;
    dropBubbles.clear();
  }

  void SetUnlinkBubbles(std::vector<BubbleHandler*> bubbles) { dropBubbles = std::move(bubbles); }
  const std::vector<BubbleHandler*>& GetUnlinkBubbles() const { return dropBubbles; }
};
