// A routine whose own object dies in the middle of its step, by each road the game takes: the routine
// destroys it, its screen's routine loads or unloads its engine scene, it empties the pool its object
// came from, or it goes on from a tween's completion and then destroys it. The routine runs on to its
// next wait and ends there without touching the freed owner (the sanitizers watch for that).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_scene.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "engine/tween/tween.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using Log_ = std::vector<std::string>;

class Host : public engine::Component {};

// Waits a frame (and a tween, when asked), kills its owner by the given road, runs on to its next wait.
Routine CoDieMidStep(std::function<void()> kill, bool afterTween, std::shared_ptr<Log_> log) {
  co_await engine::NextFrame{};
  if (afterTween) {
    // Made in a statement of its own: g++ 12 mishandles lambda temporaries inside a co_await.
    auto value = std::make_shared<float>(0.0f);
    engine::Tween tween = engine::Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.05f);
    co_await tween.WaitForCompletion();
  }
  log->push_back("kill");
  kill();
  log->push_back("after kill");
  co_await engine::NextFrame{};
  log->push_back("resumed");  // never: the routine died with its owner
}

struct Row {
  const char* what;
  std::function<Host*()> arrange;  // the routine's owner
  std::function<void(Host* owner)> kill;
  bool afterTween = false;
};

class RoutineOwnerTest : public engine::testing::EngineTest {};

TEST_F(RoutineOwnerTest, ARoutineWhoseOwnerDiesDuringItsStepEndsAtItsNextWait) {
  auto inScene = [](const char* scene, engine::LoadSceneMode mode) {
    engine::SceneManager::Register(scene, [] { GameObject::Create("screen")->AddComponent<Host>(); });
    engine::SceneManager::LoadScene(scene, mode);
    return engine::Engine::Get().FindObjectOfType<Host>();
  };
  const Row rows[] = {
      {"its own object destroyed at once", [] { return GameObject::Create("host")->AddComponent<Host>(); },
       [](Host* h) { engine::Object::DestroyImmediate(h->gameObject()); }},
      {"its own component destroyed at once", [] { return GameObject::Create("host")->AddComponent<Host>(); },
       [](Host* h) { engine::Object::DestroyImmediate(h); }},
      {"a single-mode load replaces its scene", [&] { return inScene("Screen", engine::LoadSceneMode::Single); },
       [](Host*) {
         engine::SceneManager::Register("Other", [] {});
         engine::SceneManager::LoadScene("Other");
       }},
      {"its scene is unloaded", [&] { return inScene("Overlay", engine::LoadSceneMode::Additive); },
       [](Host*) { engine::SceneManager::UnloadScene("Overlay"); }},
      {"the pool it came from is emptied",
       [] {
         engine::Resources::RegisterTemplate("Pooled", [](GameObject& root) {
           root.AddComponent<HFRecycler>();
           root.AddComponent<Host>();
         });
         return HFPool::GetItem<Host>("Pooled");
       },
       [](Host*) { HFPool::Clear(); }},
      {"it goes on from a tween's completion", [] { return GameObject::Create("host")->AddComponent<Host>(); },
       [](Host* h) { engine::Object::DestroyImmediate(h->gameObject()); }, true},
  };
  for (const Row& row : rows) {
    engine::Engine::Reset();
    Host* host = row.arrange();
    ASSERT_NE(host, nullptr) << row.what;
    Ref<Host> alive(host);
    auto log = std::make_shared<Log_>();
    engine::RoutineHandle h = host->StartRoutine(CoDieMidStep([row, host] { row.kill(host); }, row.afterTween, log));
    Step(10);
    EXPECT_FALSE(alive) << row.what;
    EXPECT_FALSE(h.IsRunning()) << row.what;
    EXPECT_EQ(*log, (Log_{"kill", "after kill"})) << row.what;
  }
}

}  // namespace
}  // namespace Hollyfen
