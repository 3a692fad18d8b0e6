/*
 * Takes one animator with a sprite renderer beside it through enabling, playing, an unknown state
 * and enabling again, checking the state, time or sprite that results.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class AnimatorTest : public testing::EngineTest {};

TEST_F(AnimatorTest, StatesKeepTheTimeTheGameReadsAndRestartOnEnable) {
  GameObject* go = GameObject::Create("BubbleBeam");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  auto* anim = go->AddComponent<Animator>();
  anim->AddState("idle", 1.0f, true, "icon_beam");
  anim->AddState("play", 0.5f, false, "obj_guideline_beam");
  // Any enabling during AddComponent came before there were states to enter, so the toggle is what
  // starts the default one.
  go->SetActive(false);
  go->SetActive(true);  // enabling enters the default (first) state
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_EQ(sprite->spriteName(), "icon_beam");

  anim->Play("play");
  std::vector<float> normalized;
  for (int i = 0; i < 4; ++i) {
    // Each step of 0.25 s is half of the 0.5 s state, so four steps read 0.5, 1, 1.5 and 2.
    Step(1, 0.25f);
    normalized.push_back(anim->GetCurrentAnimatorStateInfo(0).normalizedTime);
  }
  // It runs past 1 once the state has ended, as the game's "still playing" test expects.
  EXPECT_EQ(normalized, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.length, 0.5f);
  EXPECT_EQ(sprite->spriteName(), "obj_guideline_beam");

  LogCapture log;
  anim->Play("missing");
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("play"));
  EXPECT_EQ(log.Count(LogType::Warning), 1);

  go->SetActive(false);
  go->SetActive(true);
  info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("idle"));
  // Entering the default state restarts the clock; the 2.0 reached in "play" does not carry over.
  EXPECT_EQ(info.normalizedTime, 0);
}

}  // namespace
}  // namespace engine
