/*
 * Hands a command's routine to the task manager, after making sure that a task runner exists and
 * is enabled.
 */
#include "testbridge/requests/runner_routine.h"

#include <stdexcept>
#include <string>

#include "platform/task_manager.h"
#include "platform/task_runner.h"

namespace Tapwire {

void StartOnTaskRunner(engine::Routine routine, std::string_view command) {
  const Hollyfen::RunnerTask* runner = Hollyfen::TaskRunner::Instance().runner();
  if (!runner || !runner->enabled()) throw std::runtime_error(std::string(command) + ": the task runner is not running");
  // Reached only after the check, so a refused routine is never started.
  Hollyfen::TaskManager::StartRoutine(std::move(routine));
}

}  // namespace Tapwire
