/*
 * Plays the two pooled plus and minus effects through their whole life: the label under the
 * launcher and the marker on the board. Each case takes a view from the pool, fills it, runs the
 * clock in two parts and checks that the view is free again after 0.6 s. The pool may hand out a
 * view used by an earlier case, so the starting look is checked each time.
 */
#include "puzzle/remain_plus_minus_handler.h"

#include <gtest/gtest.h>

#include "platform/hf_pool.h"
#include "puzzle/bubble_type.h"
#include "puzzle/effect_test_fixture.h"
#include "puzzle/plus_minus_handler.h"

namespace {

using engine::Color;
using Hollyfen::HFPool;

class MovesMarkerTest : public puzzle_testing::EffectTest {};

TEST_F(MovesMarkerTest, TheLauncherLabelSignsTheCountInItsColourAndRisesAsItFades) {
  // Zero counts as a gain. The last case is the smallest int, whose amount has no positive int; it
  // is written as a difference because 2147483648 alone is no int literal.
  const struct {
    int count;
    const char* text;
    Color color;
  } cases[] = {{-2, "- 2", {1, 0.16078432f, 0.1254902f, 1}},
               {2, "+ 2", {0, 1, 0.27058825f, 1}},
               {0, "+ 0", {0, 1, 0.27058825f, 1}},
               {-2147483647 - 1, "- 2147483648", {1, 0.16078432f, 0.1254902f, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Step();
    auto* label = Take<RemainPlusMinusHandler>("RemainPlusMinus");
    label->transform().SetPosition({0, -6, -50});
    label->SetData(c.count);
    EXPECT_EQ(label->text->text(), c.text);
    EXPECT_EQ(label->text->color(), c.color);
    // The pop-in starts at half size as soon as the data is set.
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.5f);
    Run(0.45f);
    EXPECT_GT(label->transform().localPosition().y, -6.2f);  // on its way up
    EXPECT_LT(label->text->color().a, 1.0f);                 // fading
    // Completes 0.45 + 0.15 = 0.6 s, the label's lifetime. By then it has risen 0.5, from -6 to
    // -5.5.
    Run(0.15f);
    EXPECT_NEAR(label->transform().localPosition().y, -5.5f, 1e-4f);
    EXPECT_FALSE(HFPool::IsOccupied(label->gameObject()));
  }
}

TEST_F(MovesMarkerTest, TheBoardMarkerShowsMinusTwoForMinusAndPlusTwoForAnyOtherKind) {
  const struct {
    BubbleType kind;
    const char* sprite;
  } cases[] = {{BubbleType::Minus, "bbl_minus_2"}, {BubbleType::Plus, "bbl_plus_2"}, {BubbleType::Normal, "bbl_plus_2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    Step();
    auto* marker = Take<PlusMinusHandler>("PlusMinus");
    marker->SetData(c.kind);
    EXPECT_EQ(marker->sprite->spriteName(), c.sprite);
    EXPECT_EQ(marker->sprite->color(), Color::white());  // also when it comes back from a faded use
    // Halfway through, the marker has reached full size; the second half ends with it fully faded.
    Run(0.3f);
    EXPECT_NEAR(marker->transform().localScale().x, 1.0f, 1e-4f);
    Run(0.3f);
    EXPECT_NEAR(marker->sprite->color().a, 0.0f, 1e-4f);
    EXPECT_FALSE(HFPool::IsOccupied(marker->gameObject()));
  }
}

}  // namespace
