#include "platform/hf_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_scene.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "engine/time.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Ref;
using engine::Resources;
using engine::Routine;

class Tag : public engine::Component {
 public:
  static inline int awoken = 0;
  void Awake() override { ++awoken; }
};

// The first line of every failed assertion, in order.
std::vector<std::string> AssertLines(const LogCapture& logs) {
  std::vector<std::string> out;
  for (const std::string& m : logs.Messages(LogType::Exception)) out.push_back(m.substr(0, m.find('\n')));
  return out;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* go : objects) out.push_back(go->name());
  return out;
}

// Templates: "Bubble" and "Marker" from the settings list, "Pooled/level" only under the template
// folder, and two without a recycler. Bubbles and levels carry a Tag, which counts its wakes.
class PoolTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    quiet_ = std::make_unique<LogCapture>();
    Tag::awoken = 0;
    auto pooled = [](GameObject& root) {
      root.AddComponent<HFRecycler>();
      root.transform().SetLocalPosition({1, 2, 3});
    };
    Resources::RegisterTemplate("Bubble", [pooled](GameObject& root) {
      pooled(root);
      root.AddComponent<Tag>();
    });
    Resources::RegisterTemplate("Marker", pooled);
    Resources::RegisterTemplate("Pooled/level", [pooled](GameObject& root) {
      pooled(root);
      root.AddComponent<Tag>();
    });
    Resources::RegisterTemplate("NoRecycler", [](GameObject&) {});
    Resources::RegisterTemplate("Pooled/norecycler", [](GameObject&) {});
    Resources::RegisterAsset<HFPool>(std::string(HFPool::poolSettingsAssetName), [] {
      auto pool = std::make_shared<HFPool>();
      pool->templates = {"Bubble", "Marker", "NoRecycler", "NotRegistered"};
      pool->templatePath = "Pooled";
      return pool;
    });
  }
  void TearDown() override {
    quiet_.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<LogCapture> quiet_;
};

// Runs each action in the frame it is due, in the order given.
Routine Script(std::vector<std::pair<int, std::function<void()>>> steps) {
  size_t next = 0;
  while (next < steps.size()) {
    while (next < steps.size() && steps[next].first == engine::Time::frameCount()) steps[next++].second();
    co_await engine::NextFrame{};
  }
}

// Where in a frame something happens: in a routine that runs before the pool's recycling pass, in one
// that runs after it, or in plain code after the frame.
enum class Slot { Early, Late, Outside };

struct SameFrameCase {
  Slot giveBack;
  Slot askAgain;
};

class PoolSameFrameTest : public PoolTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(PoolSameFrameTest, AnObjectGivenBackIsNotHandedOutAgainInTheSameFrameButIsInTheNext) {
  const SameFrameCase c = GetParam();
  struct Seen {
    Ref<GameObject> given;
    GameObject* sameFrame = nullptr;
    GameObject* nextFrame = nullptr;
  };
  auto seen = std::make_shared<Seen>();
  auto giveBack = [seen] { HFPool::Abandon(seen->given.get()); };
  auto askSame = [seen] { seen->sameFrame = HFPool::GetItem("Bubble"); };
  auto askNext = [seen] { seen->nextFrame = HFPool::GetItem("Bubble"); };

  std::vector<std::pair<int, std::function<void()>>> early, late, outside;
  auto at = [&](Slot s) -> auto& { return s == Slot::Early ? early : s == Slot::Late ? late : outside; };
  at(c.giveBack).push_back({1, giveBack});
  at(c.askAgain).push_back({1, askSame});
  at(c.askAgain).push_back({2, askNext});

  GameObject* before = GameObject::Create("before");
  before->AddComponent<Tag>()->StartRoutine(Script(early));
  seen->given = HFPool::GetItem("Bubble");  // starts the pool and its recycling routine
  GameObject* after = GameObject::Create("after");
  after->AddComponent<Tag>()->StartRoutine(Script(late));

  for (int frame = 1; frame <= 2; ++frame) {
    Step();
    for (auto& [due, act] : outside)
      if (due == frame) act();
  }
  ASSERT_TRUE(seen->given);
  ASSERT_NE(seen->sameFrame, nullptr);
  EXPECT_NE(seen->sameFrame, seen->given.get());
  EXPECT_EQ(seen->nextFrame, seen->given.get());
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, PoolSameFrameTest,
                         ::testing::Values(SameFrameCase{Slot::Early, Slot::Early}, SameFrameCase{Slot::Early, Slot::Late},
                                           SameFrameCase{Slot::Early, Slot::Outside}, SameFrameCase{Slot::Late, Slot::Late},
                                           SameFrameCase{Slot::Late, Slot::Outside},
                                           SameFrameCase{Slot::Outside, Slot::Outside}),
                         [](const ::testing::TestParamInfo<SameFrameCase>& info) {
                           auto name = [](Slot s) { return s == Slot::Early ? "Early" : s == Slot::Late ? "Late" : "Outside"; };
                           return std::string("GiveBack") + name(info.param.giveBack) + "Ask" + name(info.param.askAgain);
                         });

TEST_F(PoolTest, AGivenBackObjectIsPutAwayAtOnceAndPreparedByTheNextRecyclingPass) {
  GameObject* a = HFPool::GetItem("Bubble");
  auto* r = a->GetComponent<HFRecycler>();
  EXPECT_EQ(r->State, RECYCLE_STATE::OCCUPIED);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(HFPool::IsOccupied(a));
  HFPool::Abandon(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(r->State, RECYCLE_STATE::ABANDONED);
  EXPECT_FALSE(HFPool::IsOccupied(a));
  Step();
  EXPECT_EQ(r->State, RECYCLE_STATE::PREPARED);
}

TEST_F(PoolTest, NamesIgnoreCaseAndObjectsMadeOnDemandKeepTheCallersCase) {
  GameObject* a = HFPool::GetItem("Bubble");
  GameObject* b = HFPool::GetItem("bubble");
  GameObject* c = HFPool::GetItem("BUBBLE");
  EXPECT_EQ(Names({a, b, c}), (std::vector<std::string>{"Bubble", "bubble", "BUBBLE"}));
  EXPECT_TRUE(HFPool::Contains("bUbBlE"));
  EXPECT_EQ(HFPool::Instance().PoolSize("bubble"), 3u);
  // A name only under the template folder is found from any case too.
  EXPECT_NE(HFPool::GetItem("LEVEL"), nullptr);
  EXPECT_EQ(HFPool::Instance().PoolSize("Level"), 1u);
}

TEST_F(PoolTest, WarmUpFillsUpToTheCountWithIndexedNamesAndCopiesAvailableAtOnce) {
  HFPool::WarmUpItem("Level", 5);
  HFPool::WarmUpItem("Level", 3);  // already holds more
  HFPool::WarmUpItem("level", 10);
  std::vector<GameObject*> all;
  std::set<int> ids;
  engine::Engine::Get().ForEachObject([&](GameObject* go) {
    if (go->GetComponent<HFRecycler>() && go->name() != "level") {  // not the mold
      all.push_back(go);
      ids.insert(go->GetInstanceID());
    }
  });
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Level_0", "Level_1", "Level_2", "Level_3", "Level_4", "level_0",
                                                  "level_1", "level_2", "level_3", "level_4"}));
  EXPECT_EQ(ids.size(), 10u);
  for (GameObject* go : all) EXPECT_FALSE(go->activeSelf()) << go->name();
  // Available in the same frame: the first warm-up copy is handed out.
  EXPECT_EQ(HFPool::GetItem("Level"), all[0]);
}

TEST_F(PoolTest, UsingItemsListsWhatIsNotAvailableForOneNameOrEvery) {
  HFPool::WarmUpItem("Marker", 2);  // available, not listed
  GameObject* b1 = HFPool::GetItem("Bubble");
  GameObject* b2 = HFPool::GetItem("Bubble");
  GameObject* m = HFPool::GetItem("Marker");
  HFPool::Abandon(b2);  // given back this frame: still not available
  EXPECT_EQ(HFPool::GetUsingItems("BUBBLE"), (std::vector<GameObject*>{b1, b2}));
  EXPECT_EQ(HFPool::GetUsingItems(), (std::vector<GameObject*>{b1, b2, m}));
  EXPECT_EQ(HFPool::GetUsingItems<Tag>().size(), 2u);  // only the bubbles carry a Tag
  Step();
  EXPECT_EQ(HFPool::GetUsingItems(), (std::vector<GameObject*>{b1, m}));
  EXPECT_TRUE(HFPool::GetUsingItems("nothing").empty());
}

TEST_F(PoolTest, TakenObjectsGoUnderTheParentKeepingTheirLocalPlacement) {
  GameObject* board = GameObject::Create("board");
  board->transform().SetLocalPosition({10, 0, 0});
  GameObject* a = HFPool::GetItem("Bubble", board);
  EXPECT_EQ(a->parent(), board);
  EXPECT_EQ(a->transform().localPosition(), engine::Vector3(1, 2, 3));
  HFPool::Abandon(a);
  Step();
  GameObject* other = GameObject::Create("other");
  EXPECT_EQ(HFPool::GetItem("Bubble", other), a);
  EXPECT_EQ(a->parent(), other);
  EXPECT_EQ(a->transform().localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_NE(HFPool::GetItem<Tag>("Bubble"), nullptr);
  EXPECT_EQ(HFPool::GetItem<Tag>("Marker"), nullptr);
}

TEST_F(PoolTest, AnObjectDestroyedByItsUserIsForgottenAndReplaced) {
  GameObject* a = HFPool::GetItem("Bubble");
  HFPool::Abandon(a);
  engine::Object::DestroyImmediate(a);
  Step();
  GameObject* b = HFPool::GetItem("Bubble");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(HFPool::Instance().PoolSize("Bubble"), 1u);
}

TEST_F(PoolTest, ClearDestroysEverythingAndTheSettingsTemplatesAreFoundAgain) {
  Ref<GameObject> taken = HFPool::GetItem("Bubble");
  Ref<GameObject> given = HFPool::GetItem("Marker");
  HFPool::Abandon(given.get());  // waiting in the prepare queue
  HFPool::Clear();
  EXPECT_FALSE(taken);
  EXPECT_FALSE(given);
  EXPECT_FALSE(HFPool::Instance().PoolSize("Bubble"));
  Step(2);  // the recycling pass finds nothing left to touch
  LogCapture logs;
  EXPECT_TRUE(HFPool::Contains("Marker"));
  EXPECT_NE(HFPool::GetItem("Marker"), nullptr);
  EXPECT_TRUE(AssertLines(logs).empty());
}

// The pool lives for the whole run: only Clear (which the scene manager calls on its change of engine
// scene) empties it. A scene unloaded under it takes its own objects along, and the pool makes new ones.
TEST_F(PoolTest, ChangingTheActiveSceneLeavesThePoolAndAnUnloadedSceneTakesOnlyItsOwnObjects) {
  engine::SceneManager::Register("Side", [] {});
  engine::SceneManager::Register("Next", [] {});
  GameObject* keeper = GameObject::Create("keeper");
  keeper->DontDestroyOnLoad();
  Ref<GameObject> inScene = HFPool::GetItem("Bubble");
  Ref<GameObject> kept = HFPool::GetItem("Bubble", keeper);
  engine::SceneManager::SetActiveScene(engine::SceneManager::LoadScene("Side", engine::LoadSceneMode::Additive));
  Step();
  EXPECT_TRUE(inScene);
  EXPECT_EQ(HFPool::GetUsingItems(), (std::vector<GameObject*>{inScene.get(), kept.get()}));

  engine::SceneManager::LoadScene("Next");
  Step();
  EXPECT_FALSE(inScene);
  EXPECT_TRUE(kept);
  EXPECT_EQ(HFPool::GetUsingItems(), std::vector<GameObject*>{kept.get()});
  GameObject* fresh = HFPool::GetItem("Bubble");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->scene()->name(), "Next");
  EXPECT_EQ(HFPool::Instance().PoolSize("Bubble"), 2u);
}

// A template found under the folder gets an inactive copy as its mold, named in lower case under the
// first caller's parent; its copies sleep until taken. A listed template is copied as authored.
TEST_F(PoolTest, CopiesOfAFolderTemplateSleepUntilTakenAndListedOnesAreCopiedAsAuthored) {
  GameObject* board = GameObject::Create("board");
  HFPool::WarmUpItem("Level", 3);
  EXPECT_EQ(Tag::awoken, 0);
  GameObject* level = HFPool::GetItem("Level", board);
  EXPECT_EQ(Tag::awoken, 1);
  EXPECT_EQ(level->name(), "Level_0");
  GameObject* mold = GameObject::FindIncludingInactive("level");
  ASSERT_NE(mold, nullptr);
  EXPECT_FALSE(mold->activeSelf());
  EXPECT_EQ(mold->parent(), nullptr);  // the warm-up came first, with no parent
  EXPECT_EQ(HFPool::Instance().PoolSize("level"), 3u);  // the mold is not one of them

  HFPool::WarmUpItem("Bubble", 2);
  EXPECT_EQ(Tag::awoken, 3);  // each woke as it was made, then was put away
  EXPECT_EQ(GameObject::FindIncludingInactive("bubble"), nullptr);
  HFPool::Clear();
  EXPECT_EQ(GameObject::FindIncludingInactive("level"), nullptr);  // the mold goes with the pool
}

TEST_F(PoolTest, FailedPreconditionsAssertAndYieldNothing) {
  GameObject* plain = GameObject::Create("Plain");
  struct Case {
    const char* what;
    std::function<bool()> act;  // true when the result is the expected one
    std::vector<std::string> asserts;
  };
  std::vector<Case> cases = {
      {"unknown name", [] { return HFPool::GetItem("Nothing") == nullptr; },
       {"[ASSERT]_Pooled/Nothing_is_not_located", "[ASSERT]_Can't_find_item_-_Nothing"}},
      {"warm-up of an unknown name",
       [] {
         HFPool::WarmUpItem("Nothing", 3);
         return HFPool::Instance().PoolSize("Nothing") == 0;
       },
       {"[ASSERT]_Pooled/Nothing_is_not_located", "[ASSERT]_Can't_find_item_-_Nothing"}},
      {"template without a recycler under the folder", [] { return HFPool::GetItem("NoRecycler") == nullptr; },
       {"[ASSERT]_Pooled/norecycler_has_not_'HFRecycler'", "[ASSERT]_Can't_find_item_-_NoRecycler"}},
      {"mold of an unknown name", [] { return HFPool::Instance().GetMold("Missing") == nullptr; },
       {"[ASSERT]_Can't_load_resource_-_Missing"}},
      {"give back an object without a recycler",
       [plain] {
         HFPool::Abandon(plain);
         return plain->activeSelf();
       },
       {"[ASSERT]_Plain_is_not_'HFRecycler'_item"}},
      {"give back nothing",
       [] {
         HFPool::Abandon(nullptr);
         return true;
       },
       {"[ASSERT]_null_is_not_'HFRecycler'_item"}},
  };
  HFPool::Instance();  // the start-up assertion is checked below
  for (const Case& c : cases) {
    LogCapture logs;
    EXPECT_TRUE(c.act()) << c.what;
    EXPECT_EQ(AssertLines(logs), c.asserts) << c.what;
  }
  LogCapture logs;
  EXPECT_FALSE(HFPool::IsOccupied(plain));
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"HFPool.IsOccupied : Plain can not be managed, it has no HFRecycler"});
}

TEST_F(PoolTest, ASettingsTemplateWithoutARecyclerIsReportedAndSkippedAtStart) {
  LogCapture logs;
  HFPool::Instance();
  EXPECT_EQ(AssertLines(logs), std::vector<std::string>{"[ASSERT]_NoRecycler_has_not_'HFRecycler'"});
  EXPECT_TRUE(HFPool::Contains("Bubble"));
  EXPECT_FALSE(HFPool::Contains("NoRecycler"));
  EXPECT_FALSE(HFPool::Contains("NotRegistered"));
  // Checking the templates woke nothing and left nothing behind.
  EXPECT_EQ(Tag::awoken, 0);
  int objects = 0;
  engine::Engine::Get().ForEachObject([&](GameObject* go) { objects += go->name() != "TaskRunner"; });
  EXPECT_EQ(objects, 0);
}

TEST_F(PoolTest, TheMoldOfANameIsItsSettingsTemplateOrTheOneUnderTheFolder) {
  HFPool& pool = HFPool::Instance();
  ASSERT_NE(pool.GetMold("bubble"), nullptr);
  EXPECT_EQ(*pool.GetMold("bubble"), "Bubble");
  ASSERT_NE(pool.GetMold("Level"), nullptr);
  EXPECT_EQ(*pool.GetMold("Level"), "Pooled/Level");
}

TEST(PoolWithoutSettings, AnEmptyPoolFindsTemplatesByTheirBareNames) {
  engine::Engine::Reset();
  Resources::RegisterTemplate("Bubble", [](GameObject& root) { root.AddComponent<HFRecycler>(); });
  EXPECT_TRUE(HFPool::Instance().templates.empty());
  GameObject* a = HFPool::GetItem("bubble");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "bubble");
  engine::Engine::Reset();
}

}  // namespace
}  // namespace Hollyfen
