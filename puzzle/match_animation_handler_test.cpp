/*
 * Checks the pop on a handler taken from the pool: which group shows, which start colours the two
 * particle systems receive, and where the particles appear. The colour cases run on one handler
 * that is not given back in between, so each start must also replace what the one before it set.
 */
#include "puzzle/match_animation_handler.h"

#include <gtest/gtest.h>

#include "puzzle/effect_test_fixture.h"

namespace {

using engine::Color;
using engine::MinMaxColor;

class MatchAnimationHandlerTest : public puzzle_testing::EffectTest {};

void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-6f);
  EXPECT_NEAR(got.g, want.g, 1e-6f);
  EXPECT_NEAR(got.b, want.b, 1e-6f);
  EXPECT_NEAR(got.a, want.a, 1e-6f);
}

TEST_F(MatchAnimationHandlerTest, ThePopBurstsInTheBubblesColourAndTheRainbowPopShowsOnlyTheRainbow) {
  const struct {
    int code;
    int r, g, b;
  } cases[] = {{0, 228, 0, 12},  {1, 85, 229, 55},  {2, 20, 55, 227}, {3, 254, 150, 34},
               {4, 250, 0, 172}, {5, 0, 185, 207},  {31, 85, 229, 55},  // a two-colour code: its units digit
               {99, 228, 0, 12}, {-1, 228, 0, 12}};                       // no colour: the first
  auto* pop = Take<MatchAnimationHandler>("MatchAnimation");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    pop->StartAnimation(c.code);
    const Color want(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
    const MinMaxColor& first = pop->particle1->main().startColor;
    EXPECT_EQ(first.mode, MinMaxColor::Mode::Color);
    ExpectColor(first.color(), want);
    const MinMaxColor& second = pop->particle2->main().startColor;
    EXPECT_EQ(second.mode, MinMaxColor::Mode::TwoColors);
    // 168 / 255 = 0.65882355 and 121 / 255 = 0.4745098: the handler's two alphas are written out,
    // so a change to its constants fails here.
    ExpectColor(second.colorMin, want.WithAlpha(0.65882355f));
    ExpectColor(second.colorMax, want.WithAlpha(0.4745098f));
    EXPECT_TRUE(pop->matchEffect->activeSelf());
    EXPECT_FALSE(pop->rainbowEffect->activeSelf());
  }
  pop->StartRainbowAnimation();
  EXPECT_FALSE(pop->matchEffect->activeSelf());
  EXPECT_TRUE(pop->rainbowEffect->activeSelf());
  // The rainbow group is the one showing at this point, so this proves that a reset hides it.
  pop->ResetAnimation();
  EXPECT_FALSE(pop->rainbowEffect->activeSelf());
}

TEST_F(MatchAnimationHandlerTest, ThePopBurstsFromWhereItsCallerPutItInTheFrameItWasTaken) {
  auto* pop = Take<MatchAnimationHandler>("MatchAnimation");
  pop->transform().SetPosition({3, 4, -1});
  pop->StartAnimation(2);
  // One step lets the burst emit; the half-unit tolerance below leaves room for the dots' spread.
  Step();
  ASSERT_TRUE(pop->particle1->isPlaying());
  const engine::Vector3 centre = pop->particle1->bounds().center;
  EXPECT_NEAR(centre.x, 3, 0.5f);
  EXPECT_NEAR(centre.y, 4, 0.5f);
}

}  // namespace
