/*
 * Leaves the spelling of a type's name to the type registry.
 */
#include "testbridge/type_names.h"

#include "engine/type_registry.h"

namespace Tapwire {

std::string FullTypeName(const std::type_info& type) { return engine::TypeRegistry::DottedName(type); }

}  // namespace Tapwire
