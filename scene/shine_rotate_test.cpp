/*
 * Checks the rotation on a stepped clock.
 */
#include "scene/shine_rotate.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace {

using ShineRotateTest = engine::testing::EngineTest;

TEST_F(ShineRotateTest, TurnsByItsSpeedsTimesTheFrameTime) {
  auto* rotate = engine::GameObject::Create("glow")->AddComponent<ShineRotate>();
  rotate->zSpeed = 90;
  // Ten frames of 0.1 seconds at 90 degrees per second turn 9 degrees each.
  Step(10, 0.1f);
  EXPECT_NEAR(rotate->transform().localEulerAngles().z, 90, 1e-3);
}

}  // namespace
