#pragma once
// The static front for framework routines and delayed actions, all run on the persistent runner.

#include <functional>

#include "engine/routine.h"

namespace Hollyfen {

class TaskManager {
 public:
  // None when the runner component is missing or disabled (the routine then never runs).
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  // Runs `act` after `yieldCount` frames; with 0 or less inside this call.
  static engine::RoutineHandle DoNextFrame(std::function<void()> act, int yieldCount);
  // Runs `act` in the first frame after `sec` seconds of scaled time; never in the calling frame.
  static engine::RoutineHandle DoSecondsAfter(std::function<void()> act, float sec);
  // Hands `act` to the main-thread queue; safe from any thread, whether or not the runner exists yet.
  static void ExecuteOnMainThread(std::function<void()> act);
};

}  // namespace Hollyfen
