// Replacing the engine scene: progress, timing, what is cleared, and names that do not exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_scene.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"
#include "scene/loading_handler.h"
#include "scene/scene_test_fixture.h"
#include "scene/sprite_progress_bar.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;

// Fixture for replacing one engine scene with another. "Play2" is built by the same Build() as the
// first scene, so a finished change can be told from none only by the engine scene's name or by
// objects of the old scene dying. Every test starts on screen A of the engine scene "Untitled".
class EngineSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The next game scene is built like the first one; the loading scene has one object.
    engine::SceneManager::Register("Play2", [this] { Build(); });
    engine::SceneManager::Register("Loading", [] { engine::GameObject::Create("LoadingRoot"); });
    // "Play2" has not been entered yet, so its screens must be declared by hand. Without this line
    // a change to it would be refused with the "not known" error that the "Loading" row below
    // expects.
    Scene::DeclareScreens("Play2", {"A", "B"});
    EnterFirst("A");
    oldA = Scene::FindScene("A");
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

  // A Ref, so that a test can ask after the change whether the old screen still exists; it turns
  // false once the object is destroyed.
  engine::Ref<engine::GameObject> oldA;
};

TEST_F(EngineSceneTest, StraightChangePublishesProgressAndEntersTheNewScene) {
  Scene::ShowPopup("P1");
  Scene::QueuePopup("P2");
  // P2 waits in the queue of P1's stack entry and has no entry of its own, which is why the two
  // are reported separately below.
  bool tweenCompleted = false;
  float tweened = 0;
  // Thirty seconds is far longer than the steps run here, so the completion flag can be set only
  // by the change finishing the tween early.
  engine::Tween::To([&] { return tweened; }, [&](float v) { tweened = v; }, 1.0f, 30.0f).OnComplete([&] {
    tweenCompleted = true;
  });
  engine::Resources::RegisterTemplate("Dot", [](engine::GameObject& root) { root.AddComponent<Hollyfen::HFRecycler>(); });
  ASSERT_NE(Hollyfen::HFPool::GetItem("Dot"), nullptr);
  // Drops what entering A and showing P1 recorded, so the journal checked at the end starts with
  // the change.
  journal.clear();

  const double start = engine::Time::timeAsDouble();
  ASSERT_TRUE(Scene::ChangeEngineScene("Play2", "B", std::string("fresh"), "PASS"));
  // Checked before any step: the popups are cleared inside the call, not later by its routine.
  EXPECT_EQ(Scene::CurrentPopup(), nullptr);
  std::vector<float> progress{Scene::LoadingProgress()};
  double activatedAfter = -1;
  // CurrentScene is tested for null first because there may be no current screen during the
  // change. The limit of 40 steps makes a change that hangs fail the checks below instead of
  // looping forever.
  for (int i = 0; i < 40 && !(Scene::CurrentScene() && Scene::CurrentScene()->scene()->name() == "Play2"); ++i) {
    Step(1, kStep);
    progress.push_back(Scene::LoadingProgress());
    // Taken once, at the first step after which "Play2" can be found. If that does not happen, the
    // -1 stays and fails the 1.08 check.
    if (activatedAfter < 0 && engine::SceneManager::GetSceneByName("Play2"))
      activatedAfter = engine::Time::timeAsDouble() - start;
  }
  Step(10, kStep);

  // Progress: from 0, never back, to 1; the new scene only after 1.8 x the change time (0.6 s).
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(Scene::LoadingProgress(), 1);
  // 1.8 x 0.6 s is 1.08 s; the small tolerance absorbs rounding in the summed step times.
  EXPECT_GE(activatedAfter, 1.08 - 1e-6);

  EXPECT_FALSE(oldA);  // the old scene is gone with its screens
  EXPECT_EQ(ActiveScene(), "Play2");
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("B"));
  EXPECT_TRUE(tweenCompleted);
  EXPECT_FALSE(Hollyfen::HFPool::Contains("Dot"));
  // The queue is reported before the stack. Clearing the stack first would drop P1's entry
  // together with its queue, and P2 would vanish unreported. The journal writes the spaces of
  // assert texts as underscores.
  EXPECT_THAT(Only(journal, {"assert:", "OnLeaveScene", "OnEnterScene"}),
              ElementsAre("assert:Deleted_Queue_Popup!_P2", "assert:UnClosed_Popup!_P1", "A:OnLeaveScene",
                          "B:OnEnterScene(fresh)"));
  EXPECT_FALSE(Scene::IsLoadingEngineScene());
}

TEST_F(EngineSceneTest, ThroughALoadingSceneWhoseBarFollowsTheManager) {
  std::vector<std::string> actives;
  std::vector<float> bar;
  // Registered again over the fixture's bare version, so that this loading scene has a handler and
  // a bar to read.
  engine::SceneManager::Register("Loading", [] {
    engine::GameObject* go = engine::GameObject::Create("LoadingRoot");
    auto* handler = go->AddComponent<LoadingHandler>();
    handler->progress = go->AddComponent<SpriteProgressBar>("white");
  });
  ASSERT_TRUE(Scene::ChangeEngineScene("Play2", "A", {}, "Loading"));
  for (int i = 0; i < 40; ++i) {
    Step(1, kStep);
    // Records a name only when it differs from the last one, so the list is the order of active
    // scenes however many steps each one lasts.
    if (actives.empty() || actives.back() != ActiveScene()) actives.push_back(ActiveScene());
    // Samples exist only while the loading scene does, so the last one need not be 100.
    if (auto* loading = engine::GameObject::Find("LoadingRoot")) bar.push_back(loading->GetComponent<SpriteProgressBar>()->Percent());
  }
  EXPECT_THAT(actives, ElementsAre("Untitled", "Loading", "Play2"));
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("A"));
  // The loading scene did not start a load of its own; its bar showed the manager's progress.
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Play"), nullptr);
  ASSERT_FALSE(bar.empty());
  EXPECT_GT(bar.back(), 80);
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
}

// A refused change must leave screen, popup, queue and progress as they were. All cases run on the
// same game without a restart, so damage done by one would show in the next.
TEST_F(EngineSceneTest, AnUnknownNameChangesNothingAndTheGameGoesOn) {
  Scene::ShowPopup("P1");
  Scene::QueuePopup("P2");
  struct Case {
    const char *scene, *screen, *loading, *error;
  };
  // The first two rows fail on an engine scene's name, the next two on a screen that "Play2" does
  // not hold (P1 is a popup), and the last on a registered scene whose screens were not declared.
  const Case cases[] = {
      {"Nowhere", "B", "PASS", "Scene.ChangeEngineScene : 'Nowhere' is no engine scene."},
      {"Play2", "B", "Nowhere", "Scene.ChangeEngineScene : 'Nowhere' is no engine scene."},
      {"Play2", "Nowhere", "PASS", "Scene.ChangeEngineScene : 'Play2' holds no screen 'Nowhere'."},
      {"Play2", "P1", "Loading", "Scene.ChangeEngineScene : 'Play2' holds no screen 'P1'."},
      {"Loading", "A", "PASS", "Scene.ChangeEngineScene : the screens of 'Loading' are not known."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + "/" + c.screen + " through " + c.loading);
    journal.clear();
    EXPECT_FALSE(Scene::ChangeEngineScene(c.scene, c.screen, {}, c.loading));
    // Gives a change that was wrongly started time to show itself.
    Step(30, kStep);
    // The whole journal is compared, unfiltered, so the error must be the single entry: no screen
    // left and no popup was reported as dropped.
    EXPECT_THAT(journal, ElementsAre(std::string("error:") + c.error));
    EXPECT_EQ(ActiveScene(), "Untitled");
    EXPECT_TRUE(oldA);
    EXPECT_EQ(Scene::CurrentScene(), oldA.get());
    EXPECT_EQ(Scene::CurrentPopup(), Scene::FindPopup("P1"));
    EXPECT_EQ(Scene::LoadingProgress(), 0);
  }
  EXPECT_TRUE(Scene::ClosePopup("P1"));
  // P2 is current without a step, because ClosePopup moves the follower to the top of the stack
  // before its closing routine has to finish. It also shows that the queue survived all the
  // refusals.
  EXPECT_EQ(Scene::CurrentPopup(), Scene::FindPopup("P2"));
  Scene::ChangeTo("B");
  Step(10, kStep);
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("B"));
}

TEST_F(EngineSceneTest, TheScreensFoundInAnEngineSceneAreKnownForALaterChangeBackIntoIt) {
  // SetUp declares the screens of "Play2" alone; those of "Untitled" are known from having been
  // found there.
  EXPECT_TRUE(Scene::KnowsScreensOf("Untitled"));
  EXPECT_TRUE(Scene::HoldsScreen("Untitled", "A"));
  EXPECT_TRUE(Scene::HoldsScreen("Untitled", "B"));
  EXPECT_FALSE(Scene::HoldsScreen("Untitled", "P1"));  // popups are no screens
  EXPECT_FALSE(Scene::KnowsScreensOf("Loading"));
}

// Runs without the scene fixture, so it resets the engine itself, before and after. With no change
// under way the handler starts loading "Play" on its own.
TEST(LoadingHandlerTest, TheFirstSceneLoadsPlayAndFillsItsBar) {
  engine::Engine::Reset();
  engine::SceneManager::Register("Play", [] { engine::GameObject::Create("Director"); });
  engine::GameObject* go = engine::GameObject::Create("Loading");
  // Held as a Ref because the bar dies with its scene; the loop below then stops sampling it.
  engine::Ref<SpriteProgressBar> bar = go->AddComponent<SpriteProgressBar>("white");
  go->AddComponent<LoadingHandler>()->progress = bar;
  // Three load frames give three samples, 0, 30 and 60, before "Play" replaces the scene and the
  // bar is gone.
  engine::SceneManager::SetLoadFrames(3);
  std::vector<float> shown;
  for (int i = 0; i < 6 && engine::GameObject::Find("Loading"); ++i) {
    engine::Engine::Get().Step(0.1f);
    if (bar) shown.push_back(bar->Percent());
  }
  EXPECT_THAT(shown, ElementsAre(::testing::FloatEq(0), ::testing::FloatEq(30), ::testing::FloatEq(60)));
  EXPECT_NE(engine::GameObject::Find("Director"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr);  // replaced by "Play"
  engine::Engine::Reset();
}

}  // namespace
}  // namespace scene_testing
