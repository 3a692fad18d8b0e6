#pragma once
// The template "AppiumServer": the scene object that carries the bridge's Server.

namespace engine {
class GameObject;
}

namespace Tapwire {

// Registers "AppiumServer" with the resources.
void RegisterTestbridgeTemplates();
// Makes the bridge's object for the rest of the run (it survives engine-scene changes); the bridge
// starts listening as the object wakes. Only a game started for automation calls this.
engine::GameObject* CreateAppiumServer();

}  // namespace Tapwire
