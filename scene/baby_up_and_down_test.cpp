// The entrance and bob: the drop from above with the child's swing, then the endless bob, and a
// fresh entrance after the object is shown again.
#include "scene/baby_up_and_down.h"

#include <gtest/gtest.h>

#include "scene/animation_test_fixture.h"

namespace {

class BabyUpAndDownTest : public scene_testing::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    go = engine::GameObject::Create("baby_root");
    go->SetActive(false);
    go->transform().SetLocalPosition({1, -2, 0});
    baby = engine::GameObject::Create("baby", go);
    baby->transform().SetLocalEulerAngles({0, 0, 40});
    go->AddComponent<BabyUpAndDown>()->baby = baby;
    go->SetActive(true);
  }
  float Y() const { return go->transform().localPosition().y; }
  float Swing() const {
    float z = baby->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  engine::GameObject* go = nullptr;
  engine::GameObject* baby = nullptr;
};

TEST_F(BabyUpAndDownTest, DropsInWhileTheChildSwingsThenBobsWithoutEnd) {
  // The drop and the swing begin in the frame the half-second wait ends (0.5 s, their first 0.05 s
  // played in it), so each lands 0.05 s before a whole number of seconds after that.
  EXPECT_FLOAT_EQ(Y(), 6.5f);  // 8.5 above its rest position
  EXPECT_NEAR(Swing(), 0, 1e-4);
  Run(0.45f);
  EXPECT_FLOAT_EQ(Y(), 6.5f);
  Run(1);
  EXPECT_NEAR(Y(), -2, 1e-4);     // in place after the 1 s drop
  EXPECT_NEAR(Swing(), 3, 1e-3);  // 3 degrees in the first second of the swing
  Run(1);
  EXPECT_NEAR(Swing(), -1.5f, 1e-3);  // half-way to -6 over two seconds
  EXPECT_NEAR(Y(), -1.8f, 0.011f);    // the bob began a second after the drop: up in 1 s
  Run(1);
  EXPECT_NEAR(Y(), -2, 0.011f);  // down in 1 s, then 0.1 s of rest
  Run(1.1f);
  EXPECT_NEAR(Swing(), 3, 1e-3);    // the swing played once
  EXPECT_NEAR(Y(), -1.8f, 0.011f);  // the bob goes on
}

TEST_F(BabyUpAndDownTest, ShowingItAgainStartsAFreshEntrance) {
  Run(3);
  go->SetActive(false);
  const float stopped = Y();
  Run(1);
  EXPECT_FLOAT_EQ(Y(), stopped);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(Y(), 6.5f);
  EXPECT_NEAR(Swing(), 0, 1e-4);
}

}  // namespace
