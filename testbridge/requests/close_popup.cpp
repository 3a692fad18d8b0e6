/*
 * Asks for the popup on top again after closing, as another may have been open underneath.
 */
#include "testbridge/requests/close_popup.h"

#include "scene/scene.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> ClosePopup::Process() {
  if (engine::GameObject* open = Scene::CurrentPopup()) Scene::ClosePopup(open->name());
  engine::GameObject* now = Scene::CurrentPopup();
  return StringResponse(now ? now->name() : std::string());
}

}  // namespace Tapwire::Requests
