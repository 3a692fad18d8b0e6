// The blinking fade of one sprite: its period, and that stopping leaves the colour where it is.
#include "scene/common_animation.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace {

using CommonAnimationTest = engine::testing::EngineTest;

TEST_F(CommonAnimationTest, ASpriteBlinksWithAPeriodOfTwiceTheGapUntilStopped) {
  auto* sprite = engine::GameObject::Create("btnGlow")->AddComponent<engine::SpriteRenderer>("white");
  sprite->SetColor(engine::Color(1, 0, 0, 0.5f));
  CommonAnimation::StartFadeInOutAnimation(sprite, 0.5f);
  EXPECT_EQ(sprite->color(), engine::Color::white());
  const float expected[] = {0.3f, 1, 0.3f, 1};
  for (float alpha : expected) {
    Step(10, 0.05f);
    EXPECT_NEAR(sprite->color().a, alpha, 1e-4);
  }
  Step(3, 0.05f);
  CommonAnimation::StopFadeInOutAnimation(sprite);
  const float stopped = sprite->color().a;
  EXPECT_LT(stopped, 1);
  Step(20, 0.05f);
  EXPECT_EQ(sprite->color().a, stopped);
}

}  // namespace
