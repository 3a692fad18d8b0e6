/*
 * Steps the managed routines by hand once per fixed step, compacting the list in place as they
 * end. A routine whose wait is not over stays without being stepped, one whose Step returns false
 * is dropped, and the rest keep their order. Posting to the main thread uses none of this state.
 */
#include "platform/runner_task.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/debugger.h"

namespace Hollyfen {

void RunnerTask::Awake() {
  enumerators_.clear();
  incoming_.clear();
  paused_ = false;
}

bool RunnerTask::WaitIsOver(const engine::ManualRoutine& r) {
  const engine::Wait* w = r.wait();
  if (!w) return true;
  switch (w->kind) {
    // The slack of 1e-6 s lets a wait end on the step that reaches it, even if summed step times
    // fall a hair short, such as 0.9999999 against 1.
    case engine::WaitKind::Seconds: return engine::Time::timeAsDouble() + 1e-6 >= w->until;
    case engine::WaitKind::SecondsRealtime: return engine::Time::realtimeSinceStartupAsDouble() + 1e-6 >= w->until;
    case engine::WaitKind::Until: return !w->predicate || w->predicate();
    case engine::WaitKind::While: return !w->predicate || !w->predicate();
    default: return true;  // every other wait lasts one fixed step
  }
}

void RunnerTask::FixedUpdate() {
  if (paused_) return;
  // While this is set, StartRoutineManaged fills incoming_ instead, because growing enumerators_
  // could move its elements under the Step that is running.
  stepping_ = true;
  size_t w = 0;
  for (size_t i = 0; i < enumerators_.size(); ++i) {
    bool alive = !WaitIsOver(enumerators_[i]) || enumerators_[i].Step();
    if (alive) {
      if (w != i) enumerators_[w] = std::move(enumerators_[i]);
      ++w;
    }
  }
  enumerators_.resize(w);
  stepping_ = false;
  // Routines started from inside a step join after the pass and take their first step in the next one.
  for (auto& r : incoming_) enumerators_.push_back(std::move(r));
  incoming_.clear();
}

void RunnerTask::StartRoutineManaged(engine::Routine routine) {
  (stepping_ ? incoming_ : enumerators_).emplace_back(std::move(routine));
}

void RunnerTask::ExecuteOnMainThread(std::function<void()> act) { PostToMainThread(std::move(act)); }

void RunnerTask::PostToMainThread(std::function<void()> act) {
  if (!act) act = [] { Debugger::LogWarning("RunnerTask: the main-thread queue held a null action"); };
  engine::Engine::Get().PostToMainThread(std::move(act));
}

}  // namespace Hollyfen
