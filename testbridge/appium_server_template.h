#pragma once
// The template "AppiumServer": the scene object that carries the bridge's Server, with a Sticky
// whose id is the same in every run.

#include <string_view>

#include "testbridge/server.h"

namespace Tapwire {

inline constexpr std::string_view kAppiumServerGuid = "5d0c3a8e-7f41-4b6a-9c2e-1a7b3e9f0d24";

// Registers "AppiumServer" with the resources.
void RegisterTestbridgeTemplates();
// Makes the bridge's object for the rest of the run (it survives engine-scene changes); the bridge
// starts listening on the port (0: any free one) as the object wakes. Only a game started for
// automation calls this.
engine::GameObject* CreateAppiumServer(int port = Server::kDefaultPort);

}  // namespace Tapwire
