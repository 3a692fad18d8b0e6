#pragma once
// Owner of the one persistent runner object "TaskRunner" that survives engine-scene changes and runs
// every framework routine no screen owns; created on first use, rebuilt after Destroy.

#include <functional>
#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "platform/runner_task.h"

namespace Hollyfen {

class TaskRunner {
 public:
  // A routine factory; turned into its routine when run.
  using Sequence = std::function<engine::Routine()>;

  static TaskRunner& Instance();

  // Started on the runner (the first step inside the call); none when the runner component is gone or
  // disabled, and the routine then never runs.
  engine::RoutineHandle Run(engine::Routine routine);
  engine::RoutineHandle Run(const Sequence& sequence);
  // Steps the routine to its end inside the call, ignoring its waits.
  static void RunSync(engine::Routine routine);
  static void RunSync(const Sequence& sequence);
  // Stepped once per fixed step by the runner component.
  void RunManaged(engine::Routine routine);
  void RunManaged(const Sequence& sequence);
  void PauseManaged();
  void ResumeManaged();
  // Stops the runner's routines; managed ones are not touched.
  void Stop();
  // Stops, destroys the runner object and forgets the instance; the next Instance builds a new one.
  static void Destroy();
  // Safe from any thread once the runner exists.
  void ExecuteOnMainThread(std::function<void()> act);

  RunnerTask* runner() const { return runner_.get(); }
  engine::GameObject* gameObject() const { return object_.get(); }

  static void ResetForTests();

  // Made by Instance only; public so the instance can be owned by a unique_ptr.
  TaskRunner() = default;

 private:
  static void InitInstance();
  bool Usable() const { return runner_ && runner_->enabled(); }

  engine::Ref<RunnerTask> runner_;
  engine::Ref<engine::GameObject> object_;
};

}  // namespace Hollyfen
