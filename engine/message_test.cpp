/*
 * Checks that messages sent by name reach the right components, on one object with SendMessage and
 * down a tree with BroadcastMessage. Answering components append a line to a vector owned by the
 * test, so both the returned number of answers and their order can be compared. LogCapture shows
 * whether an unanswered message was reported as an error.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/game_object.h"
#include "engine/test_support.h"

namespace engine {
namespace {

using testing::EngineTest;

class Answering : public Component {
 public:
  explicit Answering(std::vector<std::string>* log) {
    RegisterMessage("OnEnterScene", [this, log](const std::any& p) {
      // The pointer form of any_cast gives null instead of throwing when the payload is empty or
      // not an int; such a message is logged as "none".
      const int* n = std::any_cast<int>(&p);
      log->push_back(gameObject()->name() + ":OnEnterScene(" + (n ? std::to_string(*n) : "none") + ")");
    });
  }
};
class Silent : public Component {};
class QuitWatcher : public Component {
 public:
  explicit QuitWatcher(int* count) : count_(count) {}
  void OnApplicationQuit() override { ++*count_; }
  int* count_;
};

TEST_F(EngineTest, SendMessageReachesEveryAnsweringComponentOfActiveObjectsOnly) {
  LogCapture logs;
  std::vector<std::string> log;
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Answering>(&log);
  a->AddComponent<Silent>();
  a->AddComponent<Answering>(&log)->SetEnabled(false);  // disabled components still answer

  EXPECT_EQ(a->SendMessage("OnEnterScene", 7), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"A:OnEnterScene(7)", "A:OnEnterScene(7)"}));

  log.clear();
  a->SetActive(false);
  EXPECT_EQ(a->SendMessage("OnEnterScene", 7, SendMessageOptions::DontRequireReceiver), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(logs.Count(LogType::Error), 0);

  a->SetActive(true);
  EXPECT_EQ(a->SendMessage("OnLeaveScene"), 0);
  EXPECT_EQ(logs.Messages(LogType::Error), (std::vector<std::string>{"SendMessage OnLeaveScene has no receiver! (A)"}));
}

TEST_F(EngineTest, BroadcastReachesActiveDescendantsAndSkipsNonAnswering) {
  LogCapture logs;
  std::vector<std::string> log;
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<Silent>();
  GameObject* c1 = GameObject::Create("C1", root);
  c1->AddComponent<Answering>(&log);
  GameObject* c2 = GameObject::Create("C2", root);
  c2->AddComponent<Answering>(&log);
  c2->SetActive(false);
  GameObject::Create("G", c1)->AddComponent<Answering>(&log);

  // Root has only a Silent and C2 is inactive, which leaves C1 and its child G: 2 answers, parent
  // before child.
  EXPECT_EQ(root->BroadcastMessage("OnEnterScene", 1), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"C1:OnEnterScene(1)", "G:OnEnterScene(1)"}));
  EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(EngineTest, EngineCallbacksAnswerTheirOwnNames) {
  int quits = 0;
  GameObject* a = GameObject::Create("A");
  a->AddComponent<QuitWatcher>(&quits);
  a->AddComponent<Silent>();
  // QuitWatcher registers nothing; overriding the callback is enough to answer its name.
  EXPECT_EQ(a->BroadcastMessage("OnApplicationQuit", {}, SendMessageOptions::DontRequireReceiver), 1);
  Engine::Get().Shutdown();
  // One call came from the broadcast, the second from Shutdown.
  EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace engine
