/*
 * Checks which component the two singleton bases return from Instance() when there are several,
 * one or none. Manager counts its Init() calls, so a test can tell the accepted component from a
 * refused one and see that a temporary one is initialized once. Finder shows the other base, which
 * returns null when nothing is found and makes no object.
 */
#include "platform/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/test_support.h"
#include "platform/singleton.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;

class Manager : public SingletonComponent<Manager> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

class Finder : public Singleton<Finder> {};

class SingletonTest : public engine::testing::EngineTest {};

TEST_F(SingletonTest, ASecondComponentIsDestroyedAndTheFirstStays) {
  LogCapture logs;
  Manager* first = GameObject::Create("A")->AddComponent<Manager>();
  GameObject* b = GameObject::Create("B");
  Manager* second = b->AddComponent<Manager>();
  // Taken while the component still exists; after the step the raw pointer could no longer be
  // asked whether its object is gone.
  engine::Ref<Manager> secondRef(second);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(second->inits, 0);
  Step();
  EXPECT_FALSE(secondRef);            // only the component went
  EXPECT_NE(GameObject::Find("B"), nullptr);
  EXPECT_TRUE(first->IsValid());
  EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(SingletonTest, WithoutOneATemporaryInstanceIsMadeOnce) {
  LogCapture logs;
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Temp Instance of Manager");
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(m->inits, 1);
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{"No instance of Manager, a temporary one is created."});
}

TEST_F(SingletonTest, AFreshWorldForgetsTheOldInstance) {
  Manager* placed = GameObject::Create("Placed")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), placed);
  // Leaves placed dangling, so the check below compares the object's name and not the pointer.
  engine::Engine::Reset();
  LogCapture logs;
  EXPECT_EQ(Manager::Instance()->gameObject()->name(), "Temp Instance of Manager");
}

TEST_F(SingletonTest, TheLazyTwinKeepsSearchingAndTheLastToWakeWins) {
  EXPECT_EQ(Finder::Instance(), nullptr);
  Finder* a = GameObject::Create("A")->AddComponent<Finder>();
  EXPECT_EQ(Finder::Instance(), a);
  Finder* b = GameObject::Create("B")->AddComponent<Finder>();
  EXPECT_EQ(Finder::Instance(), b);
  // Destroys at once, without a Step(), so the very next Instance() call has to fall back to a.
  engine::Object::DestroyImmediate(b);
  EXPECT_EQ(Finder::Instance(), a);  // searched again
}

}  // namespace
}  // namespace Hollyfen
