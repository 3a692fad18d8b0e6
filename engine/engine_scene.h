#pragma once
// Engine scenes: named builders loaded single or additively, synchronously or in the background with
// activation held back, and unloaded with every object that is not kept alive.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class EngineScene {
 public:
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  bool IsValid() const { return loaded_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  int handle_ = 0;
  bool loaded_ = false;
  bool keepAlive_ = false;
  std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A background scene load. Progress climbs to 0.9 while loading and stays there until activation is
// allowed; then the scene is built, progress reads 1 and isDone true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  const std::string& sceneName() const { return sceneName_; }
  EngineScene* scene() const { return scene_; }

 private:
  friend class Engine;
  friend class SceneManager;
  std::string sceneName_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  int framesLoaded_ = 0;
  bool allowActivation_ = true;
  bool done_ = false;
  EngineScene* scene_ = nullptr;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  // Returns the loaded scene, or null (with an error logged) when no scene of that name is registered.
  static EngineScene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (with an error logged) for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static bool UnloadScene(EngineScene* scene);
  static bool UnloadScene(std::string_view name);
  static EngineScene* GetActiveScene();
  static bool SetActiveScene(EngineScene* scene);
  static EngineScene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static EngineScene* GetSceneAt(int index);
  // Frames a background load takes to reach 0.9.
  static void SetLoadFrames(int frames);
};

}  // namespace engine
