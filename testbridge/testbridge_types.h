#pragma once
// The bridge's own types in the type registry.

namespace Tapwire {

void RegisterTestbridgeTypes();

}  // namespace Tapwire
