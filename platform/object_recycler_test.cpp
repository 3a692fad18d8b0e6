/*
 * Takes a recycler of two copies through handing out, growth and freeing, and records each change
 * event as a pair of free and total counts.
 */
#include "platform/object_recycler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "engine/test_support.h"

namespace Hollyfen {
namespace {

using engine::GameObject;

class ObjectRecyclerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::RegisterTemplate("Spark", [](GameObject&) {});
  }
};

TEST_F(ObjectRecyclerTest, HandsOutFreeObjectsFirstGrowsWhenNoneIsFreeAndReportsEachChange) {
  GameObject* holder = GameObject::Create("holder");
  ObjectRecycler recycler;
  std::vector<std::pair<int, int>> events;
  recycler.onObjectRecyclerChanged.Add([&events](int available, int total) { events.push_back({available, total}); });
  recycler.Init("Spark", 2, holder);
  ASSERT_EQ(recycler.objectList.size(), 2u);
  GameObject* first = recycler.objectList[0].get();
  EXPECT_EQ(first->parent(), holder);
  EXPECT_FALSE(first->activeSelf());

  // The scan runs in list order, so the first entry is handed out first.
  EXPECT_EQ(recycler.nextFree(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(recycler.nextFree(), recycler.objectList[1].get());
  // Both copies are active by now, so this one is new and must get the same parent.
  GameObject* grown = recycler.nextFree();
  EXPECT_EQ(grown->parent(), holder);
  recycler.freeObject(first);
  recycler.freeAll();  // no event
  // Three hand-outs, then one free: the third hand-out raises the total to 3 with none free, and
  // freeing the first makes one available. Init raises nothing.
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {0, 3}, {1, 3}}));
  for (const auto& go : recycler.objectList) EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Hollyfen
