/*
 * Drives three streaks with fixed frame steps and checks their whole cycle: the starting pose, the
 * staggered departure, the restart from the right and the stop on disabling. Bounds are used where
 * the component draws random values, so the checks don't depend on the exact sequence.
 */
#include "puzzle/line_particle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"
#include "engine/tween/tween_manager.h"

namespace {

using engine::GameObject;

class LineParticleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::InitState(3);
    GameObject* go = GameObject::Create("streaks");
    // Inactive while it is being filled; otherwise OnEnable would run on an empty list and no
    // streak would start.
    go->SetActive(false);
    lines_ = go->AddComponent<LineParticle>();
    for (int i = 0; i < 3; ++i) {
      GameObject* s = GameObject::Create("streak", go);
      s->transform().SetLocalPosition({0, static_cast<float>(i), 0});
      lines_->particleList.emplace_back(s->AddComponent<engine::SpriteRenderer>());
    }
  }
  float X(int i) const { return lines_->particleList[i]->transform().localPosition().x; }

  LineParticle* lines_ = nullptr;
};

TEST_F(LineParticleTest, StreaksStartATenthOfASecondApartAndRepeatUntilDisabled) {
  lines_->gameObject()->SetActive(true);
  for (int i = 0; i < 3; ++i) {
    const auto& s = lines_->particleList[i];
    EXPECT_EQ(s->transform().localPosition(), (engine::Vector3{8, static_cast<float>(i), -0.5f}));
    const std::string& look = s->spriteName();
    // The prefix has 14 characters, so index 14 is the digit.
    EXPECT_TRUE(look.size() == 15 && look.rfind("particle_line0", 0) == 0 && look[14] >= '1' && look[14] <= '4') << look;
    const float length = s->transform().localScale().x;
    EXPECT_GE(length, 5);
    EXPECT_LE(length, 15);
  }
  // Frames of 0.05 s: after 0.15 s the first two have left the right end, the third waits until 0.2 s.
  Step(3, 0.05f);
  EXPECT_LT(X(0), 8);
  EXPECT_LT(X(1), 8);
  EXPECT_FLOAT_EQ(X(2), 8);
  Step(2, 0.05f);
  EXPECT_LT(X(2), 8);

  // A sweep lasts at most 0.6 s after its delay, then starts over from the right.
  float lowest = 8;
  bool restarted = false;
  // Twenty frames make 1 s, longer than the slowest sweep, so streak 0, which has no delay, must
  // restart within them.
  for (int f = 0; f < 20; ++f) {
    const float before = X(0);
    Step(1, 0.05f);
    lowest = std::min(lowest, before);
    // Sweeps only move left, so a larger x means a new start.
    if (X(0) > before) restarted = true;
  }
  EXPECT_TRUE(restarted);
  // The fastest sweep covers 30 units in 0.4 s, or 3.75 a frame, so some sample falls well below
  // -10 before the restart.
  EXPECT_LT(lowest, -10);

  lines_->gameObject()->SetActive(false);
  const float stopped = X(0);
  // Zero also shows that the kill did not trigger the completion, which would have started another
  // sweep.
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  Step(10, 0.05f);
  EXPECT_FLOAT_EQ(X(0), stopped);  // stopped where it stood, not finished
}

}  // namespace
