#include "testbridge/testbridge_types.h"

#include "engine/application.h"
#include "engine/type_registry.h"
#include "platform/wallet.h"
#include "testbridge/element.h"
#include "testbridge/server.h"
#include "testbridge/sticky.h"

namespace Tapwire {

void RegisterTestbridgeTypes() {
  using R = engine::TypeRegistry;
  R::Define<Sticky>("Tapwire.Sticky")
      .Base<engine::Component>()
      .Property("Id", &Sticky::Id)
      .Property("Path", [](const Sticky& s) { return Element::ConstructXPath(Element::TransformOf(s.gameObject())); })
      .Property("Name", &Sticky::name);
  // The static functions a driver may call (CallStatic): quitting the game the way the player does,
  // and reading the wallet. Nothing else is reachable.
  R::Define<engine::Application>("engine.Application").Static("Quit", 0, [](const auto&) { engine::Application::Quit(); });
  R::Define<Hollyfen::Wallet>("Hollyfen.Wallet").Static("GetItemCount", 1, [](const auto& args) {
    return Hollyfen::Wallet::GetItemCount(args[0].value_or(""));
  });
  R::Define<Server>("Tapwire.Server")
      .Base<engine::Component>()
      .Property("listenerURI", &Server::listenerURI)
      .Property("listenerPort", &Server::listenerPort);
}

}  // namespace Tapwire
