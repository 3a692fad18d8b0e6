/*
 * Runs the score bar from its template through whole refreshes and checks fill, star count,
 * visible stars, sounds and final poses. Each test starts with a fresh bar from SetUp; Score feeds
 * one score through SetProgress, and Run lets the animations advance before their end is checked.
 * The first test follows one bar across two levels, the second tries odd threshold lists on a new
 * bar each.
 */
#include "puzzle/bubble_progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "puzzle/effect_test_fixture.h"
#include "puzzle/score_info.h"

namespace {

using engine::GameObject;

class BubbleProgressTest : public puzzle_testing::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    GameObject* go = GameObject::Instantiate("puzzle/BubbleProgress");
    ASSERT_NE(go, nullptr);
    bar_ = go->GetComponent<BubbleProgress>();
    width_ = bar_->scoreProgress->LocalSize().x;
  }
  // Which big stars show, as "+" and "-".
  std::string Shown() const {
    std::string s;
    for (const auto& big : bar_->starEffects) s += big->gameObject()->activeSelf() ? "+" : "-";
    return s;
  }
  float MarkX(int i) const { return bar_->stars[i]->transform().localPosition().x; }
  ScoreInfo Score(int score) {
    ScoreInfo info;
    info.score = score;
    bar_->SetProgress(info);
    return info;
  }

  BubbleProgress* bar_ = nullptr;
  float width_ = 0;
};

TEST_F(BubbleProgressTest, TwoThousandFiveHundredOfThreeThousandIsFiveSixthsAndTwoStars) {
  bar_->Init({1000, 2000, 3000});
  EXPECT_FLOAT_EQ(MarkX(0), -width_ / 2 + width_ / 3);
  EXPECT_FLOAT_EQ(MarkX(1), -width_ / 2 + width_ * 2 / 3);
  EXPECT_FLOAT_EQ(MarkX(2), width_ / 2);
  EXPECT_EQ(bar_->stars[0]->spriteName(), "img_star_s_empty");
  // Empties the sound log, so that the next comparison sees only the sounds of the coming refresh.
  Played();

  // One pop past two thresholds animates both stars in the same refresh.
  ScoreInfo info = Score(2500);
  EXPECT_NEAR(bar_->scoreProgress->Percent(), 83.333f, 1e-3f);
  EXPECT_EQ(info.star, 2);
  EXPECT_EQ(Shown(), "++-");
  EXPECT_EQ(Played(), (std::vector<std::string>{"play_star1", "play_star2"}));

  // The big star lands on its mark, small and turned once round; then the mark's burst and sound.
  Run(1.0f + kDt);
  // By now the half second of growing and the half second of flight are over, and the extra step
  // has taken the sequence past its end, so its completion callback has run.
  for (int i = 0; i < 2; ++i) {
    const engine::Vector3 big = bar_->starEffects[i]->transform().position();
    const engine::Vector3 mark = bar_->stars[i]->transform().position();
    EXPECT_NEAR(big.x, mark.x, 1e-4f);
    EXPECT_NEAR(big.y, mark.y, 1e-4f);
    EXPECT_NEAR(big.z, mark.z - 1, 1e-4f);
    EXPECT_NEAR(bar_->starEffects[i]->transform().localScale().x, 0.45f, 1e-4f);
    EXPECT_TRUE(bar_->starParticle[i]->isPlaying());
  }
  EXPECT_EQ(Played(), (std::vector<std::string>{"play_progress", "play_progress"}));

  // A star once shown is not animated again.
  info = Score(3100);
  // The first two big stars are still active, so only the third one starts.
  EXPECT_EQ(info.star, 3);
  EXPECT_EQ(Played(), (std::vector<std::string>{"play_star3"}));

  // The next level starts empty, a star still flying is finished first.
  bar_->Init({500, 800, 1000});
  EXPECT_EQ(Shown(), "---");
  EXPECT_FLOAT_EQ(bar_->scoreProgress->Percent(), 0);
  // 500 of 1000 is half the bar, so the mark sits at x = 0.
  EXPECT_FLOAT_EQ(MarkX(0), -width_ / 2 + width_ / 2);
  EXPECT_EQ(bar_->starEffectRoots[0]->transform().localPosition(), BubbleProgress::kEffectRootStart);
}

TEST_F(BubbleProgressTest, MissingZeroOrShortThresholdsGiveNoStarAtScoreZeroAndNoInfiniteBar) {
  // A bar never set holds three zeros: the last threshold is 0, so score 40 fills it to 100
  // percent and, being at least 0, takes all three stars. With only {1000}, score 1500 gives 150
  // percent, as the percentage is not capped, but just one star.
  const struct {
    const char* name;
    std::vector<int> thresholds;  // empty: Init never called
    int score;
    float percent;
    int star;
    const char* shown;
  } cases[] = {
      {"never set, no score", {}, 0, 0, 0, "---"},
      {"never set, a score", {}, 40, 100, 3, "+++"},
      {"all zero, no score", {0, 0, 0}, 0, 0, 0, "---"},
      {"last zero, no score", {100, 200, 0}, 0, 0, 0, "---"},
      {"only one", {1000}, 1500, 150, 1, "+--"},
      {"only two", {100, 200}, 150, 75, 1, "+--"},
      {"negative", {-5, 100, 200}, 0, 0, 0, "---"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bar for each case, since a star once shown stays shown until the next Init.
    GameObject* go = GameObject::Instantiate("puzzle/BubbleProgress");
    bar_ = go->GetComponent<BubbleProgress>();
    if (!c.thresholds.empty()) bar_->Init(c.thresholds);
    ScoreInfo info = Score(c.score);
    EXPECT_TRUE(std::isfinite(bar_->scoreProgress->Percent()));
    EXPECT_FLOAT_EQ(bar_->scoreProgress->Percent(), c.percent);
    EXPECT_EQ(info.star, c.star);
    EXPECT_EQ(Shown(), c.shown);
    for (int i = 0; i < BubbleProgress::kStars; ++i) EXPECT_TRUE(std::isfinite(MarkX(i)));
  }
  // A star without a threshold waits at the end of the bar.
  bar_->Init({1000});
  // 1000 of 1000 and a missing threshold both give a share of 1.
  EXPECT_FLOAT_EQ(MarkX(0), width_ / 2);
  EXPECT_FLOAT_EQ(MarkX(2), width_ / 2);
}

}  // namespace
