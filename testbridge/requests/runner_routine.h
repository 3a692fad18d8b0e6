#pragma once
// Starts a command's routine on the framework's task runner, which outlives screens and engine
// scenes; throws std::runtime_error, naming the command, when the runner cannot take it (the
// routine would never run and the driver would be told it did).

#include <string_view>

#include "engine/routine.h"

namespace Tapwire {

void StartOnTaskRunner(engine::Routine routine, std::string_view command);

}  // namespace Tapwire
