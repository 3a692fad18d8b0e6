#pragma once
// The commands the bridge answers, in the order they register (the order the command list reports).

#include <vector>

#include "testbridge/command_registry.h"

namespace Tapwire::Requests {

std::vector<CommandRegistry::CommandType> GetTypesInNameSpace();

}  // namespace Tapwire::Requests
