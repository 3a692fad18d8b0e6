#pragma once
// The world and its game loop: owns every scene object, runs one frame per Step in a fixed order,
// and holds the clocks, routines, engine scenes and resource registries. One current instance; tests
// call Engine::Reset() for a fresh world.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/engine_scene.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Where in the frame a system hook runs.
enum class FramePhase { Input, Tweens, Render, Count };

// Draws what the cameras see; the headless default draws nothing.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get() { return current_ ? *current_ : Create(); }
  // Destroys the current world without quit callbacks, runs every registered reset hook and starts a
  // fresh one. Static fronts register their reset here.
  static void Reset();
  static void AddResetHook(std::function<void()> hook);

  // One frame: time, input, fixed steps, Start and Update, routines, tweens, LateUpdate, rendering and
  // OnGUI, end of frame (end-of-frame routines, deferred destroys). One exception to that order: a
  // routine awaiting a tween that ends in the tween phase goes on right there, in the tween phase, so
  // what it does next lands in the same frame as the tween's last value (before LateUpdate and drawing).
  void Step(float dt);
  void RunFrames(int frames, float dt);

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  // The clock realtimeSinceStartup follows, sampled once a frame: any monotonic count of seconds. Without
  // one (the default, which stepped tests and fixed-delta runs use) it advances by each frame's unscaled
  // delta; the real-time game loop installs the system's monotonic clock, so a long or clamped frame
  // does not slow it down. Installing one carries on from the value reached.
  void SetRealtimeClock(std::function<double()> now);

  // Any thread may post; the queue is drained once a frame on the main thread, actions outside the lock.
  void PostToMainThread(std::function<void()> action);

  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);
  void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* renderBackend() const { return backend_.get(); }

  // Application events.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Orderly quit: OnApplicationQuit everywhere, quit hooks, prefs saved, the world destroyed.
  void Shutdown();
  int AddQuitHook(std::function<void()> hook);
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  bool isPlaying() const { return true; }

  // Every live object, in load order of the scenes and depth first.
  template <class Fn>
  void ForEachObject(Fn&& fn, bool includeInactive = true);
  std::vector<GameObject*> AllRootObjects() const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false);
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class SceneManager;
  friend class Resources;

  static Engine& Create();
  static inline Engine* current_ = nullptr;  // read on every engine call, so kept inline

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  struct AssetEntry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> instance;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double time;
  };

  void RunHooks(FramePhase phase);
  void DrainMainThreadQueue();
  void RunPendingStarts();
  void RunList(int list);
  void CompactList(int list);
  void AdvanceSceneLoads();
  void ProcessDestroys();
  void ForEachLiveComponent(const std::function<void(Component*)>& fn);

  // Object store and update lists (maintained by GameObject and Component).
  void AddObject(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> TakeObject(GameObject* obj);
  void Enlist(Component* c);
  void Delist(Component* c);
  void QueueStart(Component* c);
  // Marks an enabled component on an active object live: a started one joins the per-frame lists
  // again, a new one waits for its Start (which enlists it).
  void MakeLive(Component* c);
  void QueueDestroy(Object* obj, float delay);

  // Engine scenes.
  EngineScene* NewScene(std::string name, bool keepAlive = false);
  EngineScene* BuildScene(const std::string& name, LoadSceneMode mode);
  void UnloadScene(EngineScene* scene, bool keepAliveSurvives = true);
  EngineScene* TargetScene();

  TimeState time_;
  std::function<double()> realtimeClock_;
  double realtimeOrigin_ = 0;  // the clock's reading at realtimeSinceStartup 0
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> lists_[4];
  bool listDirty_[4] = {};
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;

  std::mutex queueMutex_;
  std::deque<std::function<void()>> mainQueue_;

  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<std::function<void()>> quitHooks_;
  std::unique_ptr<RenderBackend> backend_;
  bool quitRequested_ = false;
  bool shutDown_ = false;

  std::vector<std::unique_ptr<EngineScene>> scenes_;  // loaded scenes, in load order
  EngineScene* activeScene_ = nullptr;
  EngineScene* keepAliveScene_ = nullptr;
  EngineScene* buildTarget_ = nullptr;
  std::vector<Ref<GameObject>> dormantRoots_;
  int nextSceneHandle_ = 1;
  int loadFrames_ = 3;
  std::map<std::string, SceneManager::Builder, std::less<>> sceneBuilders_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

  std::map<std::string, Resources::TemplateBuilder, std::less<>> templates_;
  std::map<std::string, AssetEntry, std::less<>> assets_;
  std::vector<std::string> resourceRoots_;
};

}  // namespace engine

#include "engine/game_object.h"

namespace engine {

namespace detail {
template <class Fn>
void VisitTree(GameObject* go, Fn& fn, bool includeInactive) {
  if (!includeInactive && !go->activeInHierarchy()) return;
  fn(go);
  for (size_t i = 0; i < go->children().size(); ++i) VisitTree(go->children()[i], fn, includeInactive);
}
}  // namespace detail

template <class Fn>
void Engine::ForEachObject(Fn&& fn, bool includeInactive) {
  for (GameObject* root : AllRootObjects()) detail::VisitTree(root, fn, includeInactive);
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachObject(
      [&](GameObject* go) {
        for (const auto& c : go->components())
          if (auto* t = dynamic_cast<T*>(c.get()))
            if (includeInactive || t->isActiveAndEnabled() || go->activeInHierarchy()) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachObject(
      [&](GameObject* go) {
        if (found) return;
        for (const auto& c : go->components())
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            return;
          }
      },
      includeInactive);
  return found;
}

}  // namespace engine
