#pragma once
// Shared by the tests of the small animations: a fresh world stepped in frames of 0.05 s.

#include "engine/test_support.h"

namespace scene_testing {

class AnimationTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kFrame = 0.05f;
  // Whole frames for `seconds`.
  void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

}  // namespace scene_testing
