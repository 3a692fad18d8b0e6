// The arrows' shine cycle, its switch, and the turning of the object, on a stepped clock.
#include "scene/change_shine.h"

#include <gtest/gtest.h>

#include "scene/animation_test_fixture.h"

namespace {

class ChangeShineTest : public scene_testing::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    go = engine::GameObject::Create("changeShine");
    go->SetActive(false);
    shine = go->AddComponent<ChangeShine>();
    for (auto* arrow : {&shine->arrow1, &shine->arrow2}) {
      auto* sprite = engine::GameObject::Create("arrow", go)->AddComponent<engine::SpriteRenderer>("white");
      *arrow = sprite;
    }
    go->SetActive(true);
  }
  float Alpha() const { return shine->arrow1->color().a; }
  engine::GameObject* go = nullptr;
  ChangeShine* shine = nullptr;
};

TEST_F(ChangeShineTest, TheArrowsShineASecondAfterTheLastShineEnded) {
  // Enabling fades the arrows out over 1 s, whose end starts the wait: the first shine comes
  // just past 2 s, fades in over 1 s, out 5 s later, and the wait begins again.
  EXPECT_EQ(shine->arrow2->color(), engine::Color(1, 1, 1, 0));
  Run(2);
  EXPECT_FALSE(shine->isAnimation);
  EXPECT_EQ(Alpha(), 0);
  Run(1.5f);
  EXPECT_TRUE(shine->isAnimation);
  EXPECT_NEAR(Alpha(), 0.7f, 1e-5);
  EXPECT_NEAR(shine->arrow2->color().a, 0.7f, 1e-5);
  Run(5);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(shine->isAnimation);
  Run(1.5f);
  EXPECT_GT(Alpha(), 0);  // the next cycle
}

TEST_F(ChangeShineTest, StopAnimationHoldsTheShineUntilStartAnimationWaitsASecondAgain) {
  Run(2.5f);
  shine->StopAnimation();
  Run(1);
  EXPECT_EQ(Alpha(), 0);
  Run(10);
  EXPECT_EQ(Alpha(), 0);
  shine->StartAnimation();
  Run(0.9f);
  EXPECT_EQ(Alpha(), 0);
  Run(0.5f);
  EXPECT_GT(Alpha(), 0);
}

TEST_F(ChangeShineTest, TheObjectTurnsHalfACircleEveryTwoSecondsWhileActive) {
  Run(2);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 180, 0.01f);
  Run(1);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 270, 5);
  go->SetActive(false);
  const float stopped = go->transform().localEulerAngles().z;
  Run(1);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles().z, stopped);
}

}  // namespace
