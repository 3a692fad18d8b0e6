#include "platform/task_manager.h"

#include "platform/debugger.h"
#include "platform/runner_task.h"
#include "platform/task_runner.h"

namespace Hollyfen {
namespace {

// Routines hold their arguments by value: they outlive the call that starts them.
engine::Routine CoDelay(std::function<void()> act, int yieldCount) {
  if (yieldCount > 0) co_await engine::WaitFrames{yieldCount};
  act();
}

engine::Routine CoTimer(std::function<void()> act, float waitSec) {
  co_await engine::WaitForSeconds{waitSec};
  act();
}

}  // namespace

engine::RoutineHandle TaskManager::StartRoutine(engine::Routine routine) {
  return TaskRunner::Instance().Run(std::move(routine));
}

engine::RoutineHandle TaskManager::DoNextFrame(std::function<void()> act, int yieldCount) {
  if (!Debugger::Assert(static_cast<bool>(act), "TaskManager.DoNextFrame: the action is not set")) return {};
  return StartRoutine(CoDelay(std::move(act), yieldCount));
}

engine::RoutineHandle TaskManager::DoSecondsAfter(std::function<void()> act, float sec) {
  if (!Debugger::Assert(static_cast<bool>(act), "TaskManager.DoSecondsAfter: the action is not set")) return {};
  return StartRoutine(CoTimer(std::move(act), sec));
}

// Never through TaskRunner::Instance: that would build the runner object on the calling thread.
void TaskManager::ExecuteOnMainThread(std::function<void()> act) { RunnerTask::PostToMainThread(std::move(act)); }

}  // namespace Hollyfen
