/*
 * Drives the world through its frames and keeps the stores that the rest of the engine feeds. Step
 * moves the clocks, then runs hooks, posted actions, fixed steps, updates, routines, drawing and
 * destroys in a set order. A component enters through MakeLive, waits in pendingStart_ until its
 * Start has run, and only then joins the per-frame lists. Game code may change these stores while
 * they are being walked, so queues are moved out in batches and list slots are nulled rather than
 * erased.
 */
#include "engine/engine.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"

namespace engine {
namespace {

std::unique_ptr<Engine>& Instance() {
  static std::unique_ptr<Engine> instance;
  return instance;
}


// Kept outside the Engine because the hooks must outlive it: Reset runs them after one world is
// gone and before the next exists.
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// These values index lists_, listDirty_, each component's listIndex_ and kListBits, so the four
// must keep the same order.
enum ListId { kUpdateList = 0, kLateList = 1, kFixedList = 2, kGuiList = 3 };
constexpr unsigned kListBits[4] = {kCbUpdate, kCbLateUpdate, kCbFixedUpdate, kCbOnGUI};

// A std::exception ends only the callback that threw it and is logged, so the frame goes on; other
// thrown types pass through.
template <class Fn>
void Guard(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Exception in ") + what + ": " + ex.what());
  }
}

}  // namespace

TimeState& CurrentTime() { return Engine::Get().time(); }

Engine::Engine() {
  // Scene handles count from 1, so the kept-alive scene gets 1 and "Untitled" gets 2.
  keepAliveScene_ = NewScene("DontDestroyOnLoad", true);
  activeScene_ = NewScene("Untitled");
  resourceRoots_ = {GW_GENERATED_RESOURCE_DIR, GW_RESOURCE_DIR};
}

Engine::~Engine() {
  // Tear down without callbacks: lists and routines first, so nothing reaches into a half-destroyed world.
  for (auto& list : lists_) {
    // An index of -1 means unlisted, so a Delist during the teardown below leaves the cleared
    // lists alone.
    for (Component* c : list)
      if (c)
        for (int& idx : c->listIndex_) idx = -1;
    list.clear();
  }
  pendingStart_.clear();
  routines_.Clear();
  // With objects_ emptied first, a TakeObject call from a destructor finds no entry and returns
  // null.
  std::vector<std::unique_ptr<GameObject>> doomed = std::move(objects_);
  objects_.clear();
  for (auto& go : doomed)
    for (auto& c : go->components_) c->destroying_ = true;
  doomed.clear();
}

Engine& Engine::Create() {
  auto& inst = Instance();
  if (!inst) inst = std::make_unique<Engine>();
  current_ = inst.get();
  return *current_;
}

void Engine::Reset() {
  auto& inst = Instance();
  // current_ still points at the old engine while its destructor runs, so a Get from there does
  // not create a second one.
  inst.reset();
  current_ = nullptr;
  PlayerPrefs::CloseWithoutSaving();
  for (auto& hook : ResetHooks()) hook();
  inst = std::make_unique<Engine>();
  current_ = inst.get();
}

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Engine::Step(float dt) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 as a negative dt
  // does.
  if (!(dt >= 0)) dt = 0;
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = dt;
  // A timeScale of 0 stops time and the fixed steps, while unscaledTime keeps running.
  t.deltaTime = dt * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;
  if (realtimeClock_)
    t.realtimeSinceStartup = std::max(t.realtimeSinceStartup, realtimeClock_() - realtimeOrigin_);
  else
    t.realtimeSinceStartup += dt;

  RunHooks(FramePhase::Input);
  DrainMainThreadQueue();

  t.fixedAccumulator += t.deltaTime;
  int fixedSteps = 0;
  // With fixedDeltaTime 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 over. The
  // small tolerance lets a sum that rounding left just short of a step still count, which can take
  // the accumulator slightly below 0; the clamp after the loop corrects that.
  while (t.fixedDeltaTime > 0 && t.fixedAccumulator + 1e-6f >= t.fixedDeltaTime) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    // Components made by the previous step get their Start before this step's FixedUpdate.
    RunPendingStarts();
    t.inFixedStep = true;
    RunList(kFixedList);
    t.inFixedStep = false;
    // A one-second stall at 0.02 owes 50 steps: ten run and the rest is dropped.
    if (++fixedSteps >= 10) {  // never spiral after a long stall
      t.fixedAccumulator = 0;
      break;
    }
  }
  if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;

  // Needed again here for components made in the fixed steps, and for frames that had no fixed
  // step.
  RunPendingStarts();
  RunList(kUpdateList);
  AdvanceSceneLoads();
  routines_.ResumeReady();
  RunHooks(FramePhase::Tweens);
  RunList(kLateList);
  if (backend_) backend_->BeginFrame();
  RunHooks(FramePhase::Render);
  RunList(kGuiList);
  if (backend_) backend_->EndFrame();
  routines_.ResumeEndOfFrame();
  ProcessDestroys();
}

void Engine::SetRealtimeClock(std::function<double()> now) {
  realtimeClock_ = std::move(now);
  // If the clock reads 500 when realtimeSinceStartup is 12, the origin is 488, and a later reading
  // of 501 gives 13.
  if (realtimeClock_) realtimeOrigin_ = realtimeClock_() - time_.realtimeSinceStartup;
}

void Engine::RunFrames(int frames, float dt) {
  // Quit is checked between frames, so the frame that requests it still runs to its end.
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::PostToMainThread(std::function<void()> action) {
  std::lock_guard lock(queueMutex_);
  mainQueue_.push_back(std::move(action));
}

void Engine::DrainMainThreadQueue() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(queueMutex_);
      if (mainQueue_.empty()) return;
      // Taken out under the lock and run after it is released, so an action may post another
      // without deadlock; that one runs in this same drain.
      action = std::move(mainQueue_.front());
      mainQueue_.pop_front();
    }
    if (action) Guard("main-thread action", action);
  }
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemovePhaseHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      // The copy keeps the callable alive if it removes itself or adds a hook that makes hooks_
      // reallocate.
      auto fn = hooks_[i].fn;
      Guard("frame hook", fn);
    }
}

void Engine::SetRenderBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

void Engine::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // Start may queue more components. They land in the emptied vector and the outer loop picks
    // them up in this same call.
    std::vector<Ref<Component>> batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped because it is not live can be queued
      // again by a later MakeLive.
      c->pendingStart_ = false;
      if (c->started_ || !c->live_ || c->destroying_) continue;
      // Set before the call, so going live again during Start enlists the component instead of
      // queueing a second Start.
      c->started_ = true;
      Guard("Start", [&] { c->Start(); });
      // Only started components take part in the per-frame lists.
      if (r && c->live_ && !c->destroying_) Enlist(c);
    }
  }
}

void Engine::RunList(int list) {
  // Compaction happens only before the walk, so indices stay put while callbacks run.
  if (listDirty_[list]) CompactList(list);
  auto& items = lists_[list];
  // The count is fixed up front: components enlisted during the pass wait for the next one, and
  // those delisted leave a null that is skipped.
  size_t n = items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = items[i];
    if (!c) continue;
    switch (list) {
      case kUpdateList: Guard("Update", [&] { c->Update(); }); break;
      case kLateList: Guard("LateUpdate", [&] { c->LateUpdate(); }); break;
      case kFixedList: Guard("FixedUpdate", [&] { c->FixedUpdate(); }); break;
      case kGuiList: Guard("OnGUI", [&] { c->OnGUI(); }); break;
    }
  }
}

void Engine::CompactList(int list) {
  auto& items = lists_[list];
  size_t w = 0;
  for (size_t r = 0; r < items.size(); ++r)
    if (Component* c = items[r]) {
      // Closes the gaps in order and rewrites each index: [A, null, B] becomes [A, B], with B
      // moving from 2 to 1.
      c->listIndex_[list] = static_cast<int>(w);
      items[w++] = c;
    }
  items.resize(w);
  listDirty_[list] = false;
}

void Engine::Enlist(Component* c) {
  for (int i = 0; i < 4; ++i)
    if ((c->callbacks_ & kListBits[i]) && c->listIndex_[i] < 0) {
      c->listIndex_[i] = static_cast<int>(lists_[i].size());
      lists_[i].push_back(c);
    }
}

void Engine::Delist(Component* c) {
  for (int i = 0; i < 4; ++i)
    if (int idx = c->listIndex_[i]; idx >= 0) {
      // Only nulls the slot, since RunList may be walking this vector; the dirty flag has it
      // compacted before the next run.
      if (idx < static_cast<int>(lists_[i].size()) && lists_[i][idx] == c) lists_[i][idx] = nullptr;
      c->listIndex_[i] = -1;
      listDirty_[i] = true;
    }
}

void Engine::QueueStart(Component* c) {
  if (c->pendingStart_ || c->started_) return;
  c->pendingStart_ = true;
  pendingStart_.emplace_back(c);
}

void Engine::MakeLive(Component* c) {
  c->live_ = true;
  if (c->started_)
    Enlist(c);
  else
    QueueStart(c);
}

// Delays count in scaled time: 2 asked for at time 5 falls due at 7, and not while timeScale is 0.
// A delay of 0 or less waits for the next ProcessDestroys.
void Engine::QueueDestroy(Object* obj, float delay) {
  if (delay > 0)
    delayedDestroy_.push_back({Ref<Object>(obj), time_.time + delay});
  else
    pendingDestroy_.emplace_back(obj);
}

void Engine::ProcessDestroys() {
  if (!delayedDestroy_.empty()) {
    for (auto& d : delayedDestroy_)
      if (d.time <= time_.time + 1e-6) {
        pendingDestroy_.push_back(d.target);
        // Emptying the target marks the entry as handed over, so the erase below removes it.
        d.target.Reset();
      }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.target; });
  }
  // Repeats until empty, so destroys queued by a destroy callback are carried out in the same
  // frame.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<Object>> batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : batch)
      if (Object* o = r.get()) o->DestroyNow();
  }
}

void Engine::AddObject(std::unique_ptr<GameObject> obj) {
  obj->storeIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Engine::TakeObject(GameObject* obj) {
  int idx = obj->storeIndex_;
  if (idx < 0 || idx >= static_cast<int>(objects_.size()) || objects_[idx].get() != obj) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[idx]);
  // The last object fills the hole, so removal takes constant time: taking index 1 of 5 moves
  // index 4 to 1. Store order therefore means nothing; ordered walks go through the scene roots.
  if (idx != static_cast<int>(objects_.size()) - 1) {
    objects_[idx] = std::move(objects_.back());
    objects_[idx]->storeIndex_ = idx;
  }
  objects_.pop_back();
  out->storeIndex_ = -1;
  return out;
}

std::vector<GameObject*> Engine::AllRootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& s : scenes_)
    if (s->loaded_ && !s->keepAlive_) out.insert(out.end(), s->roots_.begin(), s->roots_.end());
  if (keepAliveScene_) out.insert(out.end(), keepAliveScene_->roots_.begin(), keepAliveScene_->roots_.end());
  return out;
}

void Engine::ForEachLiveComponent(const std::function<void(Component*)>& fn) {
  // Collected first and called afterwards, because a callback may create, destroy or deactivate
  // objects; the second loop checks each one again for that reason.
  std::vector<Ref<Component>> all;
  ForEachObject([&](GameObject* go) {
    for (const auto& c : go->components_)
      if (!c->destroying_) all.emplace_back(c.get());
  }, false);
  for (auto& r : all)
    if (Component* c = r.get(); c && c->gameObject_->activeInHierarchy()) fn(c);
}

void Engine::SetApplicationPaused(bool paused) {
  ForEachLiveComponent([paused](Component* c) {
    if (c->callbacks_ & kCbOnApplicationPause) Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  });
}

void Engine::SetApplicationFocus(bool focused) {
  ForEachLiveComponent([focused](Component* c) {
    if (c->callbacks_ & kCbOnApplicationFocus) Guard("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  });
}

int Engine::AddQuitHook(std::function<void()> hook) {
  quitHooks_.push_back(std::move(hook));
  return static_cast<int>(quitHooks_.size());
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a Shutdown call from one of them returns at once.
  shutDown_ = true;
  ForEachLiveComponent([](Component* c) {
    if (c->callbacks_ & kCbOnApplicationQuit) Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  });
  for (auto& hook : quitHooks_) Guard("quit hook", hook);
  // Saved after the quit callbacks and hooks, so preferences they change are included.
  PlayerPrefs::Save();
  // Destroy everything with its callbacks, as a closing engine does.
  for (GameObject* root : AllRootObjects()) Object::DestroyImmediate(root);
  routines_.Clear();
}

// ----- engine scenes -----

EngineScene* Engine::NewScene(std::string name, bool keepAlive) {
  auto s = std::make_unique<EngineScene>();
  s->name_ = std::move(name);
  s->handle_ = nextSceneHandle_++;
  s->loaded_ = true;
  s->keepAlive_ = keepAlive;
  // Stays valid when scenes_ grows, since only the owning pointers move.
  EngineScene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

EngineScene* Engine::TargetScene() {
  // During a build, new objects belong to the scene being built, whichever scene is active.
  if (buildTarget_) return buildTarget_;
  if (!activeScene_ || !activeScene_->loaded_) {
    activeScene_ = nullptr;
    for (auto& s : scenes_)
      if (s->loaded_ && !s->keepAlive_) {
        activeScene_ = s.get();
        break;
      }
    if (!activeScene_) activeScene_ = NewScene("Untitled");
  }
  return activeScene_;
}

EngineScene* Engine::BuildScene(const std::string& name, LoadSceneMode mode) {
  auto it = sceneBuilders_.find(name);
  // Returns before the unloading below, so a Single load of an unknown name leaves the current
  // scenes in place.
  if (it == sceneBuilders_.end()) return nullptr;
  // Copied so that the builder may register its own name again while it runs.
  SceneManager::Builder builder = it->second;
  if (mode == LoadSceneMode::Single) {
    std::vector<EngineScene*> old;
    for (auto& s : scenes_)
      if (s->loaded_ && !s->keepAlive_) old.push_back(s.get());
    for (EngineScene* s : old) UnloadScene(s);
  }
  EngineScene* scene = NewScene(name);
  // Everything the builder makes stays asleep until the whole scene exists, then wakes root by root.
  EngineScene* prevTarget = buildTarget_;
  // A builder may load another scene. Setting the outer roots aside lets the inner build wake only
  // its own.
  std::vector<Ref<GameObject>> outerDormant = std::move(dormantRoots_);
  dormantRoots_.clear();
  buildTarget_ = scene;
  // If the builder throws a std::exception, the roots made so far are still woken and the scene
  // stays loaded.
  Guard("scene builder", builder);
  buildTarget_ = prevTarget;
  std::vector<Ref<GameObject>> roots = std::move(dormantRoots_);
  dormantRoots_ = std::move(outerDormant);
  // Chosen before the roots wake, so objects they create outside a build go to the right scene.
  if (mode == LoadSceneMode::Single || !activeScene_ || !activeScene_->loaded_) activeScene_ = scene;
  for (auto& r : roots)
    if (GameObject* go = r.get()) {
      go->dormant_ = false;
      if (go->ShouldBeActive() && !go->activeInHierarchy_) go->PropagateActive(true);
    }
  return scene;
}

void Engine::UnloadScene(EngineScene* scene, bool) {
  if (!scene || !scene->loaded_ || scene->keepAlive_) return;
  // Walks a copy of references, so the loop does not depend on roots_ staying unchanged while
  // roots are destroyed.
  std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
  for (auto& r : roots)
    if (GameObject* go = r.get()) go->DestroyNow();
  scene->loaded_ = false;
  scene->roots_.clear();
  // TargetScene picks another loaded scene, or makes one, the next time it is asked.
  if (activeScene_ == scene) activeScene_ = nullptr;
  // The scene object itself stays (unloaded) so that pointers held by callers read as invalid.
}

void Engine::AdvanceSceneLoads() {
  if (asyncLoads_.empty()) return;
  // A builder may start another background load; the copy keeps this loop valid, and the new load
  // first advances next frame.
  std::vector<std::shared_ptr<AsyncOperation>> ops = asyncLoads_;
  for (auto& op : ops) {
    if (op->done_) continue;
    if (op->progress_ < 0.9f) {
      ++op->framesLoaded_;
      // With loadFrames_ at 3 the progress reads 0.3, 0.6, 0.9. The build follows in the same
      // frame as 0.9 if activation is allowed, otherwise in the first later frame that allows it.
      op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoaded_) / std::max(1, loadFrames_));
    }
    if (op->progress_ >= 0.9f && op->allowActivation_) {
      op->scene_ = BuildScene(op->sceneName_, op->mode_);
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
  std::erase_if(asyncLoads_, [](const auto& op) { return op->done_; });
}

}  // namespace engine
