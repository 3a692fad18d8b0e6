/*
 * Checks a gauge built from its registered template by the sounds it plays, the height of its
 * line, its label and its full ring. Each test starts after InitGauge, calls SetGauge and lets
 * time pass with Run before comparing. The steps of the first test share one gauge and must keep
 * their order, since the last relies on the gauge having been filled.
 */
#include "puzzle/combo_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "puzzle/effect_test_fixture.h"

namespace {

using engine::Vector3;
using Clips = std::vector<std::string>;

class ComboProgressTest : public puzzle_testing::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    gauge_ = engine::GameObject::Instantiate("puzzle/ComboProgress")->GetComponent<ComboProgress>();
    gauge_->InitGauge();
    // Takes the sounds made so far, so the first check sees just those of its own step.
    Played();
  }
  float LineY() const { return gauge_->gaugeLine->transform().localPosition().y; }
  bool LabelShown() const { return gauge_->comboText->gameObject()->activeSelf(); }

  ComboProgress* gauge_ = nullptr;
};

TEST_F(ComboProgressTest, TheLineRisesByShareTheLabelCountsFromTwoAndAFullGaugeIgnoresMore) {
  const struct {
    int popCombo;
    Clips sounds;
    float lineY;
    bool label;
    bool full;
  } steps[] = {
      {0, {}, -0.65f, false, false},  // no combo: nothing at all
      {1, {"54_common fill"}, -0.65f + 1.3f / 7, false, false},
      {2, {"54_common fill"}, -0.65f + 2.6f / 7, true, false},
      {7, {"16_charging Booster max"}, 0.65f, true, true},
      {8, {}, 0.65f, false, true},  // latched: no sound, no label
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.popCombo);
    gauge_->SetGauge(7, s.popCombo);
    EXPECT_EQ(Played(), s.sounds);
    EXPECT_EQ(LabelShown(), s.label);
    if (s.label) {
      EXPECT_EQ(gauge_->comboText->text(), "Combo\n x" + std::to_string(s.popCombo));
    }
    Run(0.3f);
    EXPECT_NEAR(LineY(), s.lineY, 1e-4f);
    EXPECT_EQ(gauge_->isFullGauge, s.full);
    EXPECT_EQ(gauge_->gaugeFull->activeSelf(), s.full);
    // With the 0.3 s above this makes 1.6 s, past the 1.5 s the label takes, so the next step
    // starts with it hidden.
    Run(1.3f);  // the label has risen, come back and gone
    EXPECT_FALSE(LabelShown());
  }

  gauge_->SetArrow(true);
  gauge_->InitGauge();
  EXPECT_FALSE(gauge_->isFullGauge);
  EXPECT_FALSE(gauge_->gaugeFull->activeSelf());
  EXPECT_FALSE(gauge_->arrow->activeSelf());
  EXPECT_EQ(gauge_->gaugeLine->transform().localPosition(), (Vector3{0, -0.65f, -1.5f}));
  // The fill sound proves that InitGauge released the latch; a gauge still full would stay silent.
  gauge_->SetGauge(7, 1);
  EXPECT_EQ(Played(), Clips{"54_common fill"});
}

TEST_F(ComboProgressTest, TheLabelRisesFromBehindTheGaugeAndReturnsAfterASecond) {
  gauge_->SetGauge(7, 3);
  engine::Transform& t = gauge_->comboText->transform();
  EXPECT_EQ(t.localPosition(), (Vector3{0, 0, 3}));
  Run(0.5f);
  EXPECT_NEAR(t.localPosition().y, 1.6f, 1e-4f);
  Run(0.5f);
  EXPECT_NEAR(t.localPosition().y, 1.6f, 1e-4f);  // holds until 1 s
  EXPECT_TRUE(LabelShown());
  Run(0.5f + kDt);
  EXPECT_NEAR(t.localPosition().y, 0, 1e-4f);
  EXPECT_FALSE(LabelShown());
}

TEST_F(ComboProgressTest, InitStopsALineAndALabelStillMoving) {
  gauge_->SetGauge(7, 3);
  Run(0.1f);
  gauge_->InitGauge();
  // Left running, the line would end near -0.09 (-0.65 + 1.3 x 3 / 7) instead of at the foot.
  Run(0.5f);
  EXPECT_FLOAT_EQ(LineY(), -0.65f);
  EXPECT_FALSE(LabelShown());
}

}  // namespace
