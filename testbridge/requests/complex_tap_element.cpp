/*
 * Sends the click straight to the active Server's own object, whatever lies at the given point on
 * the screen.
 */
#include "testbridge/requests/complex_tap_element.h"

#include <stdexcept>
#include <string>

#include "engine/ui/event_system.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/server.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> ComplexTapElement::Process() {
  Server* server = Server::FindActive();
  // Without an active Server there is no object to click, so the command fails here.
  if (!server) throw std::runtime_error("Could not find <Server> on <" + std::string(Server::kObjectName) + ">");
  engine::PointerEventData data = DriverPoint::ClickAt(DriverPoint::Of(*this));
  engine::EventSystem::SendPointerClick(server->gameObject(), data);
  return StringResponse();
}

}  // namespace Tapwire::Requests
