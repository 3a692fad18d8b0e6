/*
 * Checks how scenes load, wake and unload through SceneManager. The fixture registers two small
 * scenes whose builders make named objects, and the tests load them, then look the objects up or
 * read the callbacks that were logged. Loading is tried at once, replacing what was there, and in
 * the background over several Step calls beside the scene already loaded.
 */
#include "engine/engine_scene.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Recorder;

class EngineSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::Register("Loading", [] { GameObject::Create("LoadingBar"); });
    // The builder holds the fixture pointer, so it may run only while the fixture lives. Root and
    // child write to the same log, which makes the order between objects visible.
    SceneManager::Register("Play", [this] {
      GameObject* root = GameObject::Create("GameRoot");
      root->AddComponent<Recorder>(&log);
      GameObject::Create("Child", root)->AddComponent<Recorder>(&log);
    });
  }
  std::vector<std::string> log;
};

TEST_F(EngineSceneTest, ASceneWakesOnceItIsWhollyBuilt) {
  EngineScene* s = SceneManager::LoadScene("Play");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), s);
  // Activation walks an object's components before its children, so the root has both callbacks
  // before the child has any.
  EXPECT_EQ(log, (std::vector<std::string>{"GameRoot:Awake", "GameRoot:OnEnable", "Child:Awake", "Child:OnEnable"}));
}

// A root made while the scene is built and then moved under another object (a widget made for a
// screen's template) wakes with the scene like every other object.
TEST_F(EngineSceneTest, ARootMovedUnderAnotherObjectWhileTheSceneIsBuiltWakesWithTheScene) {
  SceneManager::Register("Moved", [this] {
    GameObject* screen = GameObject::Create("Screen");
    GameObject* widget = GameObject::Create("Widget");
    widget->AddComponent<Recorder>(&log);
    // This takes the widget off the list of sleeping roots, but the screen is still asleep, so
    // nothing wakes yet.
    widget->SetParent(screen, false);
    EXPECT_TRUE(log.empty()) << "nothing wakes before the scene is whole";
  });
  SceneManager::LoadScene("Moved");
  GameObject* widget = GameObject::Find("Widget");
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->activeInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"Widget:Awake", "Widget:OnEnable"}));
}

TEST_F(EngineSceneTest, UnloadKeepsOnlyKeepAliveObjects) {
  SceneManager::LoadScene("Loading");
  GameObject* runner = GameObject::Create("TaskRunner");
  runner->DontDestroyOnLoad();
  // A Ref reads as empty once its object is gone, so the checks below can ask about destroyed
  // objects; a raw pointer could not be used for that.
  Ref<GameObject> plain(GameObject::Create("Plain"));
  Ref<GameObject> bar(GameObject::Find("LoadingBar"));
  ASSERT_TRUE(bar);

  SceneManager::LoadScene("Play");  // single mode unloads the rest
  EXPECT_FALSE(plain);
  EXPECT_FALSE(bar);
  EXPECT_EQ(GameObject::Find("TaskRunner"), runner);
  EXPECT_TRUE(runner->keepAlive());
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("Loading"), nullptr);
}

TEST_F(EngineSceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  EngineScene* loading = SceneManager::LoadScene("Loading");
  auto op = SceneManager::LoadSceneAsync("Play", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  // Set before the first Step, so that the load cannot finish inside the loop.
  op->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    Step();
    progress.push_back(op->progress());
  }
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), loading);  // additive loads do not take over
  // The old scene is still the active one here, so the new one takes over before the old is
  // unloaded.
  ASSERT_TRUE(SceneManager::SetActiveScene(op->scene()));
  EXPECT_TRUE(SceneManager::UnloadScene(loading));
  EXPECT_FALSE(loading->IsValid());
  EXPECT_EQ(GameObject::Find("LoadingBar"), nullptr);
}

TEST_F(EngineSceneTest, AnUnknownSceneNameIsReportedAndChangesNothing) {
  LogCapture logs;
  SceneManager::LoadScene("Loading");
  EXPECT_FALSE(SceneManager::Exists("Nope"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
  EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
  // One error for each failed load; the Exists query adds none.
  EXPECT_EQ(logs.Count(LogType::Error), 2);
  EXPECT_NE(GameObject::Find("LoadingBar"), nullptr);
}

}  // namespace
}  // namespace engine
