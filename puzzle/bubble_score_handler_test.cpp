// The floating number, the compliment and the quest point: their timelines and their return to the pool.
#include "puzzle/bubble_score_handler.h"

#include <gtest/gtest.h>

#include "platform/hf_pool.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/effect_test_fixture.h"

namespace {

using engine::Vector3;
using Hollyfen::HFPool;

class FloatingTextTest : public puzzle_testing::EffectTest {
 protected:
  static constexpr Vector3 kAt{1, 2, -50};
};

// Nine steps make 0.15 s, so one step is 1/60 s and the whole run takes 27.
TEST_F(FloatingTextTest, TheNumberPopsInThenRisesAndFadesFromAFifteenthAndIsBackAtZeroPointFourFive) {
  auto* score = Take<BubbleScoreHandler>("BubbleScore");
  score->transform().SetPosition(kAt);
  score->text->SetColor(engine::Color::red());  // as a quest point would leave it
  score->SetData("1,230");
  EXPECT_EQ(score->text->text(), "1,230");
  EXPECT_EQ(score->text->color(), engine::Color::white());
  // No step has run yet, so SetData itself must put the scale at 0.5.
  EXPECT_FLOAT_EQ(score->transform().localScale().x, 0.5f);
  Step(9);  // 0.15 s
  EXPECT_NEAR(score->transform().localScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(score->transform().position().y, 2, 1e-4f);
  EXPECT_NEAR(score->text->color().a, 1, 1e-4f);
  Step(9);  // 0.3 s
  EXPECT_NEAR(score->transform().localScale().x, 1.0f, 1e-4f);
  // Half-way through the 0.3 s rise: a linear one would stand at 2.25, and the loose bound leaves
  // the easing open.
  EXPECT_GT(score->transform().position().y, 2.1f);
  Step(9);  // 0.45 s
  // Read in the same step that returns the number: the pooled object outlives its return, still in
  // its final pose.
  EXPECT_EQ(score->transform().position(), (Vector3{1, 2.5f, -50}));
  EXPECT_NEAR(score->text->color().a, 0, 1e-4f);
  EXPECT_FALSE(HFPool::IsOccupied(score->gameObject()));
}

// Runs 36 steps, 0.6 s: height and alpha stand still for the first 18, then y gains 0.5 and z goes
// from -50 to -53.
TEST_F(FloatingTextTest, TheComplimentHoldsUntilThreeTenthsThenComesForwardAndFades) {
  auto* compliment = Take<BubbleComboScoreHandler>("BubbleComboScore");
  compliment->transform().SetPosition(kAt);
  compliment->SetData("AMAZING!");
  Step(18);  // 0.3 s
  EXPECT_NEAR(compliment->transform().position().y, 2, 1e-4f);
  EXPECT_NEAR(compliment->text->color().a, 1, 1e-4f);
  EXPECT_TRUE(HFPool::IsOccupied(compliment->gameObject()));
  Step(18);  // 0.6 s
  EXPECT_EQ(compliment->transform().position(), (Vector3{1, 2.5f, -53}));
  EXPECT_FALSE(HFPool::IsOccupied(compliment->gameObject()));
}

TEST_F(FloatingTextTest, AQuestPointShowsInItsColourAndFadesFastestAtFirst) {
  auto* point = Take<BubbleScoreHandler>("BubbleScore");
  const engine::Color gold(1, 0.8f, 0.1f, 1);
  point->ShowQuestPoint(12, "+{0}", gold);
  EXPECT_EQ(point->text->text(), "+12");
  EXPECT_EQ(point->text->color(), gold);
  EXPECT_FLOAT_EQ(point->transform().localScale().x, 1.2f);
  Step(30);  // half-way
  // OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way by half time, leaving alpha near 0.25; a
  // linear fade would still be at 0.5.
  EXPECT_LT(point->text->color().a, 0.5f);
  EXPECT_TRUE(HFPool::IsOccupied(point->gameObject()));
  Step(30);
  EXPECT_FALSE(HFPool::IsOccupied(point->gameObject()));
}

}  // namespace
