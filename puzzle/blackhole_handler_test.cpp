/*
 * The tests step time by hand and read the hole's alpha between steps, to tell the immediate
 * drawing from the fading one and to show that the first cancels the second.
 */
#include "puzzle/blackhole_handler.h"

#include <gtest/gtest.h>

#include "puzzle/effect_test_fixture.h"

namespace {

// Written out instead of taken from the handler, so a changed constant there fails here.
constexpr float kFaded = 120.0f / 255.0f;

class BlackholeHandlerTest : public puzzle_testing::EffectTest {};

TEST_F(BlackholeHandlerTest, SwitchingOnShowsTheGlowAndTurningAtOnceAndFadesTheHoleInOverAThirdOfASecond) {
  auto* hole = Take<BlackholeHandler>("BlackHole");
  hole->SetSprite("bbl_switchspike", false);
  EXPECT_EQ(hole->sprite->spriteName(), "bbl_switchspike");
  EXPECT_FALSE(hole->effect->activeSelf());
  EXPECT_FALSE(hole->rotate->enabled());
  EXPECT_FLOAT_EQ(hole->sprite->color().a, kFaded);

  hole->SetEffect("bbl_switchspike", true);
  EXPECT_TRUE(hole->effect->activeSelf());
  EXPECT_TRUE(hole->rotate->enabled());
  EXPECT_FLOAT_EQ(hole->sprite->color().a, kFaded);
  Run(0.15f);
  const float halfway = hole->sprite->color().a;
  EXPECT_GT(halfway, kFaded);
  EXPECT_LT(halfway, 1.0f);
  // With the first half this makes 0.3 s, the full fade.
  Run(0.15f);
  EXPECT_FLOAT_EQ(hole->sprite->color().a, 1.0f);

  hole->SetEffect("bbl_switchspike", false);
  EXPECT_FALSE(hole->effect->activeSelf());
  EXPECT_FLOAT_EQ(hole->sprite->color().a, 1.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(hole->sprite->color().a, kFaded);
}

TEST_F(BlackholeHandlerTest, DrawingAtOnceStopsAFadeStillRunning) {
  auto* hole = Take<BlackholeHandler>("BlackHole");
  hole->SetEffect("bbl_switchspike", true);
  Run(0.1f);
  hole->SetSprite("bbl_spike", false);
  // Longer than the 0.2 s the fade had left, so a surviving tween would have brought the alpha to
  // 1.
  Run(0.3f);
  EXPECT_FLOAT_EQ(hole->sprite->color().a, kFaded);
  EXPECT_EQ(hole->sprite->spriteName(), "bbl_spike");
}

}  // namespace
