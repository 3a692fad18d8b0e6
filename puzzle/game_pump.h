#pragma once
// One phase of a turn (the state pattern): the level controller's phase routine calls the current
// phase's Next once a frame and makes the phase it returns the current one. One object of each phase
// lives with its controller.

#include <cstdint>

class PuzzleCtrl;

enum class PUMP_STATE : int32_t {
  PLAY = 0,  // PLAY, WAIT and DROP belong to no phase
  IDLE = 1,
  WAIT = 2,
  DROP = 3,
  MATCH = 4,
  CLOUD = 5,
  SPIKE = 6,
  END = 7,
  CLEAR = 8,
  FAIL = 9,
};

class GamePump {
 public:
  explicit GamePump(PuzzleCtrl& pc) : pc_(&pc) {}
  virtual ~GamePump() = default;
  GamePump(const GamePump&) = delete;
  GamePump& operator=(const GamePump&) = delete;

  virtual PUMP_STATE State() const = 0;
  // One step; the phase current after it (itself to stay).
  virtual GamePump* Next() = 0;
  // Back to the phase's first step.
  virtual void ResetPump() {}

  // The controller that owns the phase (the one of the current screen, as the phases were written for).
  PuzzleCtrl& PC() const { return *pc_; }
  // After the End phase: Clear when no colour bubble is left, else Fail when no move is left, else Idle.
  GamePump* GetNextPhaseOfEnd() const;

 private:
  PuzzleCtrl* pc_;
};
