/*
 * Offers scene loading and lookup as static calls over the current Engine, which holds the state,
 * so registered builders are lost when the engine resets. LoadScene builds before it returns,
 * while LoadSceneAsync queues an operation that Engine::Step advances. Unloaded scenes stay in
 * scenes_, so lookups and counts skip them, along with the kept-alive scene.
 */
#include "engine/engine_scene.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  Engine::Get().sceneBuilders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Exists(std::string_view name) {
  auto& b = Engine::Get().sceneBuilders_;
  return b.find(name) != b.end();
}

EngineScene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  EngineScene* s = Engine::Get().BuildScene(std::string(name), mode);
  if (!s) Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
  return s;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Exists(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  op->mode_ = mode;
  // Shared with the caller, so the load goes on even if the returned pointer is dropped.
  Engine::Get().asyncLoads_.push_back(op);
  return op;
}

bool SceneManager::UnloadScene(EngineScene* scene) {
  if (!scene || !scene->loaded_ || scene->keepAlive_) return false;
  Engine::Get().UnloadScene(scene);
  return true;
}

bool SceneManager::UnloadScene(std::string_view name) { return UnloadScene(GetSceneByName(name)); }

// While a builder runs, this is the scene being built.
EngineScene* SceneManager::GetActiveScene() { return Engine::Get().TargetScene(); }

bool SceneManager::SetActiveScene(EngineScene* scene) {
  if (!scene || !scene->loaded_ || scene->keepAlive_) return false;
  Engine::Get().activeScene_ = scene;
  return true;
}

EngineScene* SceneManager::GetSceneByName(std::string_view name) {
  auto& scenes = Engine::Get().scenes_;
  // Searched from the newest, so the latest of several scenes with one name wins.
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
    if ((*it)->loaded_ && !(*it)->keepAlive_ && (*it)->name_ == name) return it->get();
  return nullptr;
}

int SceneManager::sceneCount() {
  int n = 0;
  for (auto& s : Engine::Get().scenes_) n += s->loaded_ && !s->keepAlive_;
  return n;
}

EngineScene* SceneManager::GetSceneAt(int index) {
  // The index drops only on scenes that count: for kept-alive, A, unloaded, B, index 1 gives B.
  for (auto& s : Engine::Get().scenes_)
    if (s->loaded_ && !s->keepAlive_ && index-- == 0) return s.get();
  return nullptr;
}

void SceneManager::SetLoadFrames(int frames) { Engine::Get().loadFrames_ = frames < 1 ? 1 : frames; }

}  // namespace engine
