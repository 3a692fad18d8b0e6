#pragma once
// The states the level controller keeps and the play screens read: the level's state, the launcher's
// state machine and the lock of the queue animations.

#include <cstdint>
#include <string_view>

enum class GAMESTATE : int32_t {
  PENDING = 0,  // loaded, not started
  PLAY = 1,     // the player may shoot; the turn phases run
  PAUSE = 2,
  FINAL = 3,  // the level has ended and its ending runs
  BONUS = 4,
  OVER = 5,  // failed, waiting for a continue
};

// The member's name, as the state log writes it.
constexpr std::string_view Name(GAMESTATE s) {
  switch (s) {
    case GAMESTATE::PENDING: return "PENDING";
    case GAMESTATE::PLAY: return "PLAY";
    case GAMESTATE::PAUSE: return "PAUSE";
    case GAMESTATE::FINAL: return "FINAL";
    case GAMESTATE::BONUS: return "BONUS";
    case GAMESTATE::OVER: return "OVER";
  }
  return "?";
}

enum class ShooterState : int32_t {
  Stay = 0,  // the player may aim
  Move = 1,  // released: shoot on the next frame
  Park = 2,  // the shot has landed: hand it over on the next frame
  None = 3,  // nothing to do
};

constexpr std::string_view Name(ShooterState s) {
  switch (s) {
    case ShooterState::Stay: return "Stay";
    case ShooterState::Move: return "Move";
    case ShooterState::Park: return "Park";
    case ShooterState::None: return "None";
  }
  return "?";
}

enum class BallChangeState : int32_t {
  None = 0,
  Change = 1,  // a queue animation runs; swaps, items and cancels wait
};
