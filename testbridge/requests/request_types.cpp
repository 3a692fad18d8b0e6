#include "testbridge/requests/request_types.h"

namespace Tapwire::Requests {

// A command class lives in this namespace, derives from JobRequest and is listed here once, under its
// class name, e.g. CommandRegistry::CommandType::Of<ClickElement>("ClickElement").
std::vector<CommandRegistry::CommandType> GetTypesInNameSpace() { return {}; }

}  // namespace Tapwire::Requests
