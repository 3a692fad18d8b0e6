#include "testbridge/type_names.h"

#include "engine/type_name.h"

namespace Tapwire {

std::string FullTypeName(const std::type_info& type) {
  std::string name = engine::DemangledName(type);
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

}  // namespace Tapwire
