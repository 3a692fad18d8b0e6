// The staggered pop-in: which items it finds, the order and row timing of their pops, the activation
// of hidden items, and a second showing.
#include "scene/chain_pop_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ui_item.h"
#include "engine/test_support.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ChainPopBuilderTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kFrame = 0.01f;
  void SetUp() override {
    EngineTest::SetUp();
    group = GameObject::Create("buttons");
    group->SetActive(false);
  }
  GameObject* Item(const std::string& name, float y, GameObject* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(name, parent ? parent : group);
    go->transform().SetPosition({0, y, 0});
    go->AddComponent<engine::UIItem>();
    go->SetActive(active);
    return go;
  }
  std::vector<std::string> Order(const ChainPopBuilder& chain) const {
    std::vector<std::string> names;
    for (const auto& item : chain.items) names.push_back(item->name());
    return names;
  }
  GameObject* group = nullptr;
};

TEST_F(ChainPopBuilderTest, RowsPopOneIntervalApartAndHiddenItemsShowAsTheirPopStarts) {
  GameObject* low = Item("btnClose", 1, nullptr, false);
  GameObject* left = Item("btnLeft", 3, nullptr, false);
  GameObject* right = Item("btnRight", 3, nullptr, false);
  auto* chain = group->AddComponent<ChainPopBuilder>();
  group->SetActive(true);
  EXPECT_EQ(Order(*chain), (std::vector<std::string>{"btnLeft", "btnRight", "btnClose"}));  // DOWN: top row first
  // Every item waits at nothing for its pop.
  EXPECT_EQ(low->transform().localScale(), Vector3::zero());

  Step(1, kFrame);
  EXPECT_TRUE(left->activeSelf());
  EXPECT_TRUE(right->activeSelf());
  EXPECT_FALSE(low->activeSelf());
  Step(1, kFrame);
  EXPECT_FALSE(low->activeSelf());
  Step(2, kFrame);  // the second row at 0.03 s
  EXPECT_TRUE(low->activeSelf());
  EXPECT_GT(left->transform().localScale().x, low->transform().localScale().x);

  // 0.2 s of growing, then 0.2 s of bouncing back from 0.95, all ending at the item's own size.
  Step(50, kFrame);
  for (GameObject* go : {low, left, right}) EXPECT_EQ(go->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(ChainPopBuilderTest, ItemsAreFoundDepthFirstFilteredByNameAndSortedUpwardsForUp) {
  GameObject* panel = GameObject::Create("panel", group);
  Item("btnA", 2, panel);
  Item("btnB", 0, panel);
  Item("btnC", 1);
  Item("btnD", 5);
  GameObject* ignoreB = GameObject::Create("btnB");
  GameObject* ignoreD = GameObject::Create("btnD");
  auto* chain = group->AddComponent<ChainPopBuilder>();
  chain->direction = ChainPopBuilder::Y_DIRECTION::UP;
  chain->ignoreList = {ignoreB, ignoreD};
  EXPECT_TRUE(chain->IsAscending());
  group->SetActive(true);
  EXPECT_EQ(Order(*chain), (std::vector<std::string>{"btnC", "btnA"}));
  // Collecting again adds nothing twice.
  chain->Init();
  EXPECT_EQ(chain->items.size(), 2u);
}

TEST_F(ChainPopBuilderTest, ShowingTheGroupAgainFinishesTheLastChainFirst) {
  GameObject* top = Item("btnTop", 2);
  GameObject* bottom = Item("btnBottom", 0);
  auto* chain = group->AddComponent<ChainPopBuilder>();
  chain->delaySecOnStart = 0.5f;
  group->SetActive(true);
  Step(1, kFrame);
  group->SetActive(false);
  group->SetActive(true);  // the first chain jumps to its end before the new one sets the items to nothing
  EXPECT_EQ(top->transform().localScale(), Vector3::zero());
  Step(100, kFrame);
  EXPECT_EQ(top->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(bottom->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(ChainPopBuilderTest, AGroupBuiltEmptyLooksForItsItemsAgainWhenShown) {
  auto* chain = group->AddComponent<ChainPopBuilder>();
  group->SetActive(true);
  EXPECT_TRUE(chain->items.empty());
  Item("btnLate", 0, nullptr, false);
  Step(2, kFrame);  // 0.01 s later it collects again
  ASSERT_EQ(chain->items.size(), 1u);
  Step(1, kFrame);
  EXPECT_TRUE(chain->items[0]->activeSelf());
}

}  // namespace
