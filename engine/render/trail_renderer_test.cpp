/*
 * Moves an object with a trail through five steps and checks which points survive, that clearing
 * empties the path and that the width follows the scale.
 */
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace engine {
namespace {

class TrailRendererTest : public testing::EngineTest {};

TEST_F(TrailRendererTest, RemembersRecentPositionsUntilClearedAndWidensWithScale) {
  GameObject* go = GameObject::Create("Tail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.25f);
  trail->SetStartWidth(0.5f);
  for (int i = 0; i < 5; ++i) {
    // Each move of one unit exceeds the default minimum vertex distance of 0.1, so no step is
    // skipped.
    go->transform().SetPosition({static_cast<float>(i), 0, 0});
    Step(1, 0.1f);
  }
  // Points older than 0.25 s have gone.
  ASSERT_EQ(trail->positionCount(), 3);
  // At the last step the points at x = 4, 3 and 2 are about 0, 0.1 and 0.2 s old; the one at x = 1
  // is about 0.3 s old and gone.
  EXPECT_EQ(trail->GetPosition(0), Vector3(2, 0, 0));
  EXPECT_EQ(trail->GetPosition(2), Vector3(4, 0, 0));
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  go->transform().SetLocalScale(2);
  EXPECT_EQ(trail->currentWidth(), 1.0f);
}

}  // namespace
}  // namespace engine
