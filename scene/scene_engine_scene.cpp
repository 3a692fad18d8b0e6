// Scene: replacing the whole engine scene, through a loading scene or straight.
#include <algorithm>
#include <string>

#include "engine/engine_scene.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/task_manager.h"
#include "scene/scene.h"
#include "scene/scene_state.h"

using Hollyfen::Debugger;
using scene_detail::S;

namespace {

// Means "no loading scene" only in the loading scene's place; as the target's name it is checked
// like any other.
constexpr std::string_view kNoLoadingScene = "PASS";

// The strings are taken by value because the routine outlives the call that starts it. It leaves
// the current screen, loads the loading scene if there is one, then the target, and enters the
// screen by an ordinary ChangeTo.
engine::Routine CoChangeEngineScene(std::string engineSceneName, std::string sceneName, std::any param,
                                    std::string loadingSceneName) {
  // A screen change under way (or waiting) ends first: both would leave the same screen.
  while (Scene::IsChangingScene()) co_await engine::NextFrame{};
  if (S().currentScene) co_await Scene::CreateTransition("", false)->CoTransitionOut(0);
  S().loadingProgress = 0;
  // Set beforehand so that the test after the optional loading scene also passes when that load is
  // skipped.
  S().lastLoadSucceeded = true;
  if (loadingSceneName != kNoLoadingScene) co_await Scene::LoadAdditiveScene(loadingSceneName, 0);
  if (S().lastLoadSucceeded) co_await Scene::LoadAdditiveScene(engineSceneName, 2 * S().sceneChangeTime);
  // Cleared before the early return, so a failed load does not block later requests.
  S().loadingEngineScene = false;
  if (!S().lastLoadSucceeded) co_return;  // reported by the loader; nothing is entered
  Debugger::Assert(!S().currentScene, "Scene.ChangeEngineScene : a screen is still current.");
  // No screen is current after the load, so this runs Init again and caches the members of the new
  // engine scene.
  Scene::ChangeTo(sceneName, param);
  if (S().currentScene) co_await Scene::CreateTransition(sceneName, true)->CoTransitionOut(0);
}

}  // namespace

std::string Scene::CheckEngineSceneChange(const std::string& engineSceneName, const std::string& sceneName,
                                          const std::string& loadingSceneName) {
  for (const std::string* name : {&engineSceneName, &loadingSceneName}) {
    // Compared by address, so the exemption belongs to the parameter and not to whatever name
    // equals the constant.
    if (name == &loadingSceneName && *name == kNoLoadingScene) continue;
    if (!engine::SceneManager::Exists(*name)) return "Scene.ChangeEngineScene : '" + *name + "' is no engine scene.";
  }
  // Nothing can be entered after the load otherwise: the game would be gone with no screen current.
  if (!KnowsScreensOf(engineSceneName))
    return "Scene.ChangeEngineScene : the screens of '" + engineSceneName + "' are not known.";
  if (!HoldsScreen(engineSceneName, sceneName))
    return "Scene.ChangeEngineScene : '" + engineSceneName + "' holds no screen '" + sceneName + "'.";
  if (S().loadingEngineScene) return "Scene.ChangeEngineScene : another engine scene is loading.";
  return std::string();
}

bool Scene::ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param,
                              const std::string& loadingSceneName) {
  // Checked before anything is cleared or left: a name from outside must not leave the game without
  // its popups, or on the loading scene.
  if (const std::string refusal = CheckEngineSceneChange(engineSceneName, sceneName, loadingSceneName);
      !refusal.empty()) {
    Debugger::LogError(refusal);
    return false;
  }
  ClearQueuePopup();
  ClearPopupStack();
  // Set before the start because the routine's first steps run inside StartRoutine and may already
  // clear it; set afterwards, it could stay on for good.
  S().loadingEngineScene = true;
  engine::RoutineHandle handle = Hollyfen::TaskManager::StartRoutine(
      CoChangeEngineScene(engineSceneName, sceneName, std::move(param), loadingSceneName));
  // An empty handle alone is no refusal. If the flag is already off, the routine ran past clearing
  // it inside the call, and the answer is true.
  if (!handle && S().loadingEngineScene) {
    S().loadingEngineScene = false;  // the runner could not take it
    return false;
  }
  return true;
}

bool Scene::IsLoadingEngineScene() { return S().loadingEngineScene; }

void Scene::DeclareScreens(const std::string& engineSceneName, std::vector<std::string> screenNames) {
  // Replaces the whole list, so a second declaration does not add to the first.
  S().engineSceneScreens.insert_or_assign(engineSceneName, std::move(screenNames));
}

bool Scene::KnowsScreensOf(std::string_view engineSceneName) {
  // A scene declared with an empty list counts as known, though it holds no screen.
  return S().engineSceneScreens.find(engineSceneName) != S().engineSceneScreens.end();
}

bool Scene::HoldsScreen(std::string_view engineSceneName, std::string_view sceneName) {
  const auto it = S().engineSceneScreens.find(engineSceneName);
  return it != S().engineSceneScreens.end() &&
         std::find(it->second.begin(), it->second.end(), sceneName) != it->second.end();
}

engine::Routine Scene::LoadAdditiveScene(std::string engineSceneName, float minTransitionSeconds) {
  // Assumes failure: each early return leaves this false, and only the last line reports success.
  S().lastLoadSucceeded = false;
  // Remembered now because SetActiveScene below changes the answer.
  engine::EngineScene* previous = engine::SceneManager::GetActiveScene();
  std::shared_ptr<engine::AsyncOperation> op =
      engine::SceneManager::LoadSceneAsync(engineSceneName, engine::LoadSceneMode::Additive);
  if (!op) {
    Debugger::LogError("nextScene IsValid false");
    co_return;
  }
  if (minTransitionSeconds > 0) {
    // Held back until both the load and the clock are nine tenths done, so the change never looks rushed.
    op->SetAllowSceneActivation(false);
    float clock = 0;
    for (;;) {
      // The slower of clock and load decides. With a minimum of 2 seconds the loop runs until at
      // least 1.8, even if the load finished long before.
      const float p = std::min(clock / minTransitionSeconds, op->progress());
      if (p >= 0.9f) break;
      // Stretches 0 to 0.9 over 0 to 1: one second into a minimum of 2, with the load ahead, p is
      // 0.5 and about 0.56 is published.
      S().loadingProgress = std::clamp(p * 1.11111f, 0.0f, 1.0f);
      co_await engine::NextFrame{};
      clock += engine::Time::deltaTime();
    }
    op->SetAllowSceneActivation(true);
    S().loadingProgress = 1;
  }
  while (!op->isDone()) co_await engine::NextFrame{};
  engine::EngineScene* loaded = engine::SceneManager::GetSceneByName(engineSceneName);
  if (!loaded || !loaded->IsValid()) {
    Debugger::LogError("nextScene IsValid false");
    co_return;
  }
  // Left only once the new scene is valid, so a failed load keeps the current screen. After a
  // loading scene, the second load finds none current and skips this.
  if (S().currentScene) {
    co_await S().transition->TranslateOut(S().sceneChangeTime * 0.5f, nullptr);
    // An empty current screen is what makes the next ChangeTo run Init.
    S().currentScene = nullptr;
  }
  engine::SceneManager::SetActiveScene(loaded);
  Hollyfen::HFPool::Clear();
  engine::TweenManager::CompleteAll();
  // The new scene is already active here, and pools and tweens are dealt with before the old scene
  // goes. Unused assets follow last, when the old scene has been told to unload.
  if (previous && previous != loaded) engine::SceneManager::UnloadScene(previous);
  engine::Resources::UnloadUnusedAssets();
  S().lastLoadSucceeded = true;
}
