/*
 * Registers the bridge's template and makes the live object from it. RegisterTestbridgeTemplates
 * has to run first, since CreateAppiumServer instantiates by that name.
 */
#include "testbridge/appium_server_template.h"

#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "testbridge/server.h"
#include "testbridge/sticky.h"

namespace Tapwire {

void RegisterTestbridgeTemplates() {
  engine::Resources::RegisterTemplate(std::string(Server::kObjectName), [](engine::GameObject& root) {
    root.AddComponent<Server>();
    root.AddComponent<Sticky>(std::string(kAppiumServerGuid));
  });
}

engine::GameObject* CreateAppiumServer(int port) {
  // Created inactive so that the port is in place before SetActive wakes the server.
  engine::GameObject* bridge = engine::GameObject::InstantiateInactive(Server::kObjectName);
  if (!bridge) return nullptr;
  if (auto* server = bridge->GetComponent<Server>()) server->SetListenerPort(port);
  bridge->DontDestroyOnLoad();
  bridge->SetActive(true);
  return bridge;
}

}  // namespace Tapwire
