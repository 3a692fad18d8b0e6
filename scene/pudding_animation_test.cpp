// The squash and stretch: the x and y timelines, once or without end, its reset, and Do on any object.
#include "scene/pudding_animation.h"

#include <gtest/gtest.h>

#include "scene/animation_test_fixture.h"
#include "engine/tween/tween_manager.h"

namespace {

using engine::Vector3;

class PuddingAnimationTest : public scene_testing::AnimationTest {
 protected:
  Vector3 Scale() const { return go->transform().localScale(); }
  void SetUp() override {
    AnimationTest::SetUp();
    go = engine::GameObject::Create("btnPlay");
    go->SetActive(false);
    pudding = go->AddComponent<PuddingAnimation>();
  }
  engine::GameObject* go = nullptr;
  PuddingAnimation* pudding = nullptr;
};

TEST_F(PuddingAnimationTest, PlayedOnceXThenYReachTheirTargetsAndTheScaleComesBack) {
  pudding->playOnce = true;
  go->SetActive(true);
  Run(0.6f);
  EXPECT_NEAR(Scale().x, 1.02f, 1e-5);
  EXPECT_GT(Scale().y, 0.97f);
  Run(0.05f);  // y began in the frame its 0.1 s wait ended, the one at 0.1 s
  EXPECT_NEAR(Scale().x, 1.02f, 1e-5);
  EXPECT_NEAR(Scale().y, 0.97f, 1e-5);
  Run(0.6f);  // back to the original scale in 0.6 s
  EXPECT_NEAR(Scale().x, 1, 1e-5);
  EXPECT_NEAR(Scale().y, 1, 1e-5);
  Run(1);
  EXPECT_FALSE(engine::TweenManager::IsTweeningTarget(&go->transform()));
}

TEST_F(PuddingAnimationTest, WithoutPlayOnceItSwingsToAndFroUntilTheObjectIsHidden) {
  go->SetActive(true);
  Run(0.6f);
  EXPECT_NEAR(Scale().x, 1.02f, 1e-5);
  Run(0.6f);
  EXPECT_NEAR(Scale().x, 1, 1e-5);
  EXPECT_LT(Scale().y, 1);
  Run(0.6f);
  EXPECT_NEAR(Scale().x, 1.02f, 1e-5);

  go->SetActive(false);  // Reset: every tween of the transform stops, the original scale is back
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
  Run(0.3f);
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
}

TEST_F(PuddingAnimationTest, DoAddsTheComponentWhenMissingAndStartsItOnce) {
  engine::GameObject* other = engine::GameObject::Create("btnClose");
  other->transform().SetLocalScale(2);
  PuddingAnimation::Do(other);
  PuddingAnimation::Do(other);
  ASSERT_EQ(other->GetComponents<PuddingAnimation>().size(), 1u);
  Run(0.6f);
  EXPECT_NEAR(other->transform().localScale().x, 1.02f, 1e-5);  // targetScale is absolute
  Run(0.05f);
  EXPECT_NEAR(other->transform().localScale().y, 0.97f, 1e-5);
}

}  // namespace
