// The pulses, the fading glow and the bob on a stepped clock: what they show when, how they stop,
// and that each starts again from the rest value it took when it woke.
#include "scene/self_animation.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "scene/animation_test_fixture.h"
#include "scene/animate_direction.h"
#include "scene/animate_fade_scale.h"
#include "scene/animate_scale_up_and_down.h"
#include "scene/animate_up_down.h"

namespace {

using engine::Vector3;

class SelfAnimationTest : public scene_testing::AnimationTest {
 protected:
  // An inactive object, so the component's fields can be authored before it wakes.
  engine::GameObject* Object() {
    engine::GameObject* go = engine::GameObject::Create("deco");
    go->SetActive(false);
    return go;
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
  }
};

TEST_F(SelfAnimationTest, AnimateDirectionPulsesWhileActiveAndRestartsFromItsRestScale) {
  engine::GameObject* go = Object();
  go->AddComponent<AnimateDirection>();
  go->SetActive(true);
  Run(0.5f);
  ExpectNear(go->transform().localScale(), {1.1f, 1.1f, 1});
  Run(0.5f);
  ExpectNear(go->transform().localScale(), {1, 1, 1});
  Run(0.25f);
  const Vector3 mid = go->transform().localScale();
  EXPECT_GT(mid.x, 1);  // looping

  go->SetActive(false);
  Run(1);
  ExpectNear(go->transform().localScale(), mid);  // stopped where it stood
  go->transform().SetLocalScale({5, 5, 5});
  go->SetActive(true);
  ExpectNear(go->transform().localScale(), {1, 1, 1});  // the rest value it took when it woke
}

TEST_F(SelfAnimationTest, AnimateScaleUpAndDownPulsesOnlyWhenAsked) {
  engine::GameObject* go = Object();
  auto* pulse = go->AddComponent<AnimateScaleUpAndDown>();
  go->SetActive(true);
  Run(0.45f);
  ExpectNear(go->transform().localScale(), {1, 1, 1});
  pulse->StartAnimation();
  Run(0.45f);
  ExpectNear(go->transform().localScale(), pulse->upScale);
  Run(0.2f);
  const Vector3 at = go->transform().localScale();
  pulse->StopAnimation();
  Run(1);
  ExpectNear(go->transform().localScale(), at);
  pulse->StartAnimation();
  ExpectNear(go->transform().localScale(), {1, 1, 1});
}

TEST_F(SelfAnimationTest, AnimateFadeScaleGrowsAndFadesItsSpriteAndJumpsToTheEndWhenStopped) {
  engine::GameObject* go = Object();
  auto* sprite = go->AddComponent<engine::SpriteRenderer>("white");
  sprite->SetColor(engine::Color(1, 0, 0, 0.5f));
  auto* glow = go->AddComponent<AnimateFadeScale>();
  go->SetActive(true);
  EXPECT_EQ(sprite->color(), engine::Color::white());
  Run(0.15f);  // half-way with the default OutQuad: three quarters there
  ExpectNear(go->transform().localScale(), {1.75f, 1.75f, 1.75f});
  EXPECT_NEAR(sprite->color().a, 0.25f, 1e-4);
  Run(0.2f);  // the loop has started again from the rest values
  EXPECT_LT(go->transform().localScale().x, 1.75f);

  glow->StopAnimation();
  ExpectNear(go->transform().localScale(), {2, 2, 2});
  EXPECT_NEAR(sprite->color().a, 0, 1e-6);
  Run(0.3f);
  ExpectNear(go->transform().localScale(), {2, 2, 2});
}

TEST_F(SelfAnimationTest, AnimateUpDownWithADelayBobsOnceAndAgainWhenEnabledAgain) {
  engine::GameObject* go = Object();
  go->transform().SetLocalPosition({1, 2, 0});
  go->AddComponent<AnimateUpDown>()->delay = 2;
  go->SetActive(true);
  Run(1);
  ExpectNear(go->transform().localPosition(), {1, 2.15f, 0});
  Run(1);
  ExpectNear(go->transform().localPosition(), {1, 2, 0});
  Run(3);
  ExpectNear(go->transform().localPosition(), {1, 2, 0});  // once per start

  go->SetActive(false);
  go->SetActive(true);
  Run(1);
  ExpectNear(go->transform().localPosition(), {1, 2.15f, 0});
}

}  // namespace
