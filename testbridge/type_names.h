#pragma once
// Type names as the driver sees them: namespaces joined by "." ("Tapwire.Requests.ClickElement").

#include <string>
#include <typeinfo>

namespace Tapwire {

std::string FullTypeName(const std::type_info& type);

}  // namespace Tapwire
