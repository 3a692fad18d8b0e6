#include "testbridge/appium_server_template.h"

#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "testbridge/server.h"

namespace Tapwire {

void RegisterTestbridgeTemplates() {
  engine::Resources::RegisterTemplate(std::string(Server::kObjectName),
                                      [](engine::GameObject& root) { root.AddComponent<Server>(); });
}

engine::GameObject* CreateAppiumServer() {
  engine::GameObject* bridge = engine::GameObject::Instantiate(Server::kObjectName);
  if (bridge) bridge->DontDestroyOnLoad();
  return bridge;
}

}  // namespace Tapwire
