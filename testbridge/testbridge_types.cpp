#include "testbridge/testbridge_types.h"

#include "engine/type_registry.h"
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
  R::Define<Server>("Tapwire.Server")
      .Base<engine::Component>()
      .Property("listenerURI", &Server::listenerURI)
      .Property("listenerPort", &Server::listenerPort);
}

}  // namespace Tapwire
