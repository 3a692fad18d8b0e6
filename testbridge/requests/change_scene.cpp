/*
 * Splits the command into a check made at once and a routine that runs afterwards. Process throws
 * if Refusal finds a fault with the names; otherwise it starts the routine and answers without
 * waiting for it. The routine closes popups until none is on top, then takes the same three-way
 * choice that Refusal made.
 */
#include "testbridge/requests/change_scene.h"

#include <stdexcept>
#include <string>

#include "engine/ref.h"
#include "platform/debugger.h"
#include "scene/scene.h"
#include "testbridge/requests/runner_routine.h"
#include "testbridge/requests/scene_param.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {
namespace {

bool NamesPopup(std::string_view scene) { return scene.ends_with("Popup"); }

// The screen manager's own words for a name it does not have.
std::string Refusal(const std::string& scene, const std::string& engineScene) {
  // The engine scene is looked at first, here and in the routine, so with one given a name ending
  // in "Popup" is not treated as a popup.
  if (!engineScene.empty())
    return Scene::CheckEngineSceneChange(engineScene, scene, std::string(ChangeScene::kLoadingSceneName));
  if (NamesPopup(scene)) return Scene::FindPopup(scene) ? std::string() : "'" + scene + "' popup not found.";
  return Scene::FindScene(scene) ? std::string() : "'" + scene + "' scene not found.";
}

}  // namespace

engine::Routine ChangeScene::CoCloseAllPopupThenChangeScene(std::string scene, std::string engineScene,
                                                           std::any param) {
  int refusals = 0;
  // Read again after each wait: a popup with a hide animation is still on top while it closes.
  for (engine::Ref<engine::GameObject> open(Scene::CurrentPopup()); open; open = Scene::CurrentPopup()) {
    // The count runs over the whole routine and a successful close does not reset it. Twenty
    // refusals are waited out, the 21st gives up.
    if (!Scene::ClosePopup(open->name()) && ++refusals > kMaxCloseRefusals) {
      Hollyfen::Debugger::LogError("ChangeScene: the popup '" + open->name() + "' does not close; '" + scene +
                                   "' is not entered");
      co_return;
    }
    co_await engine::WaitForSeconds{kPopupCloseInterval};
  }
  if (!engineScene.empty())
    Scene::ChangeEngineScene(engineScene, scene, std::move(param), std::string(kLoadingSceneName));
  else if (NamesPopup(scene))
    Scene::ShowPopup(scene, std::move(param));
  else
    Scene::ChangeTo(scene, std::move(param));
}

std::optional<JobResponse> ChangeScene::Process() {
  const std::string scene = GetText("scene").value_or("");
  const std::string engineScene = GetText("engineScene").value_or("");
  // Must come before the start below: once the answer is sent, the driver can no longer be told of
  // a wrong name.
  if (const std::string refusal = Refusal(scene, engineScene); !refusal.empty()) throw std::runtime_error(refusal);
  StartOnTaskRunner(CoCloseAllPopupThenChangeScene(scene, engineScene, SceneParam::FromJson(GetValue("param"))),
                    "ChangeScene");
  return StringResponse();
}

}  // namespace Tapwire::Requests
