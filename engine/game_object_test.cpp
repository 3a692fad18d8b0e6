/*
 * Checks how objects wake, sleep, die, get looked up and follow a parent's transform. The
 * lifecycle tests attach Recorder components that write entries such as "A:Awake" into the
 * fixture's log, and then compare the whole log, so a missing, extra or reordered callback fails
 * the test. The EngineTest cases read object state directly instead. Frames advance only through
 * Step, which is why deferred effects are checked before and after it.
 */
#include "engine/game_object.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Recorder;
using Log_ = std::vector<std::string>;

// Has no callbacks of its own; it serves as a target for lookups by type and as a bystander that
// must survive when another component is destroyed.
class Plain : public Component {};

class LifecycleTest : public EngineTest {
 protected:
  Log_ log;
};

TEST_F(LifecycleTest, CallbackOrderForEveryWayAnObjectComesAndGoes) {
  struct Case {
    const char* name;
    std::function<void(Log_&)> act;
    Log_ expected;
  };
  // Each row runs its action against an engine that has just been reset; the expected list is the
  // complete log, so an empty list means that no callback may run at all.
  const Case cases[] = {
      {"add to active object",
       [](Log_& l) { GameObject::Create("A")->AddComponent<Recorder>(&l); },
       {"A:Awake", "A:OnEnable"}},
      {"add to inactive object, then activate",
       [](Log_& l) {
         GameObject* a = GameObject::Create("A");
         a->SetActive(false);
         a->AddComponent<Recorder>(&l);
         // The marker splits the log: nothing before it proves that adding to an inactive object
         // runs no callback, and Awake is put off until the activation below.
         l.push_back("--");
         a->SetActive(true);
       },
       {"--", "A:Awake", "A:OnEnable"}},
      {"instantiate wakes the whole tree after it is built, parents first",
       [](Log_&) { GameObject::Instantiate("Pair"); },
       {"Pair:Awake", "Pair:OnEnable", "Pair:Awake", "Pair:OnEnable", "Child:Awake", "Child:OnEnable"}},
      {"instantiate inactive: nothing wakes until it is activated",
       [](Log_& l) {
         GameObject* pair = GameObject::InstantiateInactive("Pair");
         // Logged between creation and activation, so the expected list shows both that the copy's
         // own flag is off and that no Awake came earlier.
         l.push_back(pair->activeSelf() ? "active" : "inactive");
         pair->SetActive(true);
       },
       {"inactive", "Pair:Awake", "Pair:OnEnable", "Pair:Awake", "Pair:OnEnable", "Child:Awake", "Child:OnEnable"}},
      {"deactivate and reactivate: no second Awake",
       [](Log_& l) {
         GameObject* a = GameObject::Create("A");
         a->AddComponent<Recorder>(&l);
         a->SetActive(false);
         a->SetActive(true);
       },
       {"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable"}},
      {"disable one component",
       [](Log_& l) {
         auto* r = GameObject::Create("A")->AddComponent<Recorder>(&l);
         r->SetEnabled(false);
         r->SetEnabled(true);
       },
       {"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable"}},
      {"destroy immediately: disable then destroy, parent first",
       [](Log_& l) {
         GameObject* a = GameObject::Create("A");
         a->AddComponent<Recorder>(&l);
         GameObject::Create("B", a)->AddComponent<Recorder>(&l);
         // Drops the wake-up entries so that only the teardown is compared. The expected order has
         // two passes: OnDisable for the whole subtree, then OnDestroy for the whole subtree.
         l.clear();
         Object::DestroyImmediate(a);
       },
       {"A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"}},
      {"destroying a never-activated object runs no callbacks",
       [](Log_& l) {
         GameObject* a = GameObject::Create("A");
         a->SetActive(false);
         a->AddComponent<Recorder>(&l);
         // The recorder never woke, so it gets neither OnDisable nor OnDestroy.
         Object::DestroyImmediate(a);
       },
       {}},
  };
  for (const auto& c : cases) {
    Engine::Reset();
    // Registered again after each reset, for the rows that instantiate it. The recorders write to
    // the fixture's log, the same one that is passed to the action.
    Resources::RegisterTemplate("Pair", [this](GameObject& root) {
      root.AddComponent<Recorder>(&log);
      GameObject* child = GameObject::Create("Child", &root);
      child->AddComponent<Recorder>(&log);
      // Attached after the child, yet the expected logs put both Pair recorders before Child:
      // waking goes object by object down the hierarchy, not by order of attachment. Awake and
      // OnEnable also run as a pair per component.
      root.AddComponent<Recorder>(&log);
    });
    // Clears whatever the reset and the registration may have logged, so that only the action's
    // callbacks count.
    log.clear();
    c.act(log);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
  GameObject::Create("A")->AddComponent<Recorder>(&log, true);
  // Two frames are needed to show that Start isn't repeated: the second adds only Update and
  // LateUpdate.
  Step(2);
  EXPECT_EQ(log, (Log_{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, DeferredDestroyHappensAtTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(&log);
  Ref<GameObject> handle(a);
  // A handle to the component as well, to show that it goes null along with the object that owns
  // it.
  Ref<Recorder> comp(a->GetComponent<Recorder>());
  Step();
  log.clear();
  Object::Destroy(a);
  EXPECT_TRUE(handle);  // still there until the frame ends
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(log, (Log_{"A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsSeconds) {
  Ref<GameObject> a(GameObject::Create("A"));
  Object::Destroy(a.get(), 0.5f);
  // 29 frames of 1/60 s come to about 0.483 s, short of the 0.5 s delay, and two more make about
  // 0.517 s. Frame 30 would land on the limit itself, where float rounding could decide, so
  // nothing is checked there.
  Step(29, 1.0f / 60);
  EXPECT_TRUE(a);
  Step(2, 1.0f / 60);
  EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(&log);
  a->AddComponent<Plain>();
  Object::DestroyImmediate(a->GetComponent<Recorder>());
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(a->GetComponent<Plain>(), nullptr);
  EXPECT_EQ(log, (Log_{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(EngineTest, ActivityInHierarchyFollowsParents) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a);
  a->SetActive(false);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->activeInHierarchy());
  GameObject* c = GameObject::Create("C");
  // B's own flag stayed on all along, so moving it under an active parent is enough to make it
  // active again, without a SetActive call.
  b->SetParent(c);
  EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(EngineTest, LookupsByNameTagPathAndType) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", a);
  GameObject* hidden = GameObject::Create("hidden", root);
  hidden->SetTag("_PopupRoot");
  hidden->SetActive(false);
  // The only Plain in the scene, three levels below the root, so the type lookups have exactly one
  // possible answer.
  GameObject::Create("c", b)->AddComponent<Plain>();

  EXPECT_EQ(GameObject::Find("b"), b);
  EXPECT_EQ(GameObject::Find("Root/a/b"), b);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);  // inactive
  EXPECT_EQ(GameObject::FindIncludingInactive("hidden"), hidden);
  EXPECT_EQ(GameObject::FindWithTag("_PopupRoot"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("_PopupRoot"), hidden);
  EXPECT_EQ(root->FindChild("a/b"), b);
  EXPECT_EQ(root->FindChild("b"), nullptr);  // not a direct child
  EXPECT_EQ(root->FindDescendant("c")->parent(), b);
  EXPECT_EQ(root->GetComponentInChildren<Plain>()->gameObject()->name(), "c");
  EXPECT_EQ(Engine::Get().FindObjectsOfType<Plain>().size(), 1u);
  // Switches off an ancestor two levels above the Plain; the default type search then skips it,
  // while passing true still counts it.
  a->SetActive(false);
  EXPECT_EQ(Engine::Get().FindObjectsOfType<Plain>().size(), 0u);
  EXPECT_EQ(Engine::Get().FindObjectsOfType<Plain>(true).size(), 1u);
}

TEST_F(EngineTest, WorldPlacementFollowsTheParent) {
  GameObject* p = GameObject::Create("P");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalScale(2);
  p->transform().SetLocalEulerAngles({0, 0, 90});
  GameObject* c = GameObject::Create("C", p);
  c->transform().SetLocalPosition({1, 0, 0});
  // The local point (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
  // then moved by the parent's (10, 0, 0) to (10, 2, 0).
  EXPECT_EQ(c->transform().position(), Vector3(10, 2, 0));
  EXPECT_EQ(c->transform().InverseTransformPoint({10, 2, 0}), Vector3(0, 0, 0));
  EXPECT_EQ(p->transform().InverseTransformPoint(c->transform().position()), Vector3(1, 0, 0));
  // Re-parenting keeps the world placement by default.
  c->SetParent(nullptr);
  EXPECT_EQ(c->transform().position(), Vector3(10, 2, 0));
  // With no parent left, the local rotation has to carry the 90 degrees that used to come from P.
  EXPECT_NEAR(c->transform().localEulerAngles().z, 90.0f, 1e-3);
}

}  // namespace
}  // namespace engine
