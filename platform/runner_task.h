#pragma once
// The component on the runner object: steps managed routines once per fixed step (unless paused). Its
// main-thread queue is the engine's own, so other threads can post whether or not the runner exists.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace Hollyfen {

class RunnerTask : public engine::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  // The routine is stepped by hand; a routine it awaits runs to its end before it goes on.
  void StartRoutineManaged(engine::Routine routine);
  // Safe from any thread; the action runs on the main thread in the next drain.
  void ExecuteOnMainThread(std::function<void()> act);
  // The same without a runner: onto the engine's locked main-thread queue, drained once a frame, where
  // actions queued by an action run in the same drain and a null one is skipped with a warning.
  static void PostToMainThread(std::function<void()> act);

  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  int ManagedCount() const { return static_cast<int>(enumerators_.size() + incoming_.size()); }

 private:
  static bool WaitIsOver(const engine::ManualRoutine& r);

  std::vector<engine::ManualRoutine> enumerators_;
  std::vector<engine::ManualRoutine> incoming_;
  bool stepping_ = false;
  bool paused_ = false;
};

}  // namespace Hollyfen
