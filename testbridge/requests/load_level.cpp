#include "testbridge/requests/load_level.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/engine_scene.h"
#include "engine/routine.h"
#include "scene/scene.h"
#include "testbridge/requests/runner_routine.h"
#include "testbridge/scene_graph.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {
namespace {

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// The engine scenes in the order the scene graph lists them stand for a build's scene list.
std::string NameAtIndex(const std::string& indexText) {
  int index = -1;
  const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  const std::optional<HFCommon::SceneGraph> graph = HFCommon::SceneGraph::Get();
  if (ec != std::errc() || end != indexText.data() + indexText.size() || index < 0 || !graph ||
      static_cast<size_t>(index) >= graph->uScenes.size())
    Fail("Scene index '" + indexText + "' names no engine scene of the scene graph");
  return graph->uScenes[static_cast<size_t>(index)].name;
}

// At the end of the frame, when no component is running: the scene going may hold the bridge itself.
engine::Routine CoReplaceEngineScene(std::string name) {
  co_await engine::WaitForEndOfFrame{};
  // The popups of the scene being replaced go with it, and the screen shown is left first (it ends
  // what it started, such as the level's analytics stage), as when the screen manager changes scenes.
  Scene::ClearQueuePopup();
  Scene::ClearPopupStack();
  if (Scene::CurrentScene() && !Scene::IsChangingScene()) {
    Scene::OnWillLeaveScene();
    Scene::OnDidLeaveScene(nullptr);
  }
  engine::SceneManager::LoadScene(name);
}

}  // namespace

std::optional<JobResponse> LoadLevel::Process() {
  std::string name = GetText("name").value_or("");
  if (name.empty()) name = NameAtIndex(GetText("index").value_or(""));
  if (!engine::SceneManager::Exists(name))
    Fail("Scene '" + name + "' couldn't be loaded because it is not registered");
  StartOnTaskRunner(CoReplaceEngineScene(name), "LoadLevel");
  return StringResponse();
}

}  // namespace Tapwire::Requests
