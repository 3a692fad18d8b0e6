#include "testbridge/requests/open_popup.h"

#include <stdexcept>
#include <string>

#include "scene/scene.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> OpenPopup::Process() {
  // The screen manager checks the name (and says why it refuses in the log).
  if (!Scene::ShowPopup(GetText("popup").value_or(""))) throw std::runtime_error("Popup Open failed");
  engine::GameObject* now = Scene::CurrentPopup();
  return StringResponse(now ? now->name() : std::string());
}

}  // namespace Tapwire::Requests
