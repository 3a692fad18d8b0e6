/*
 * Compares the generator with fixed draws from known seeds, then tries the reduced draws at their
 * edges: a zero max and empty, reversed and very wide ranges. Seed 0 starts 38, 7719, 21238, so
 * the draw that comes next shows how many were taken before it. The last test fixes the wall clock
 * that seeds an unseeded generator.
 */
#include "platform/ms_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/test_support.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

class MSRandomTest : public engine::testing::EngineTest {
 protected:
  // A fixed clock would otherwise carry over into later tests of the same process.
  void TearDown() override {
    engine::WallClock::UseSystemClock();
    EngineTest::TearDown();
  }
};

// Takes the generator by value, so the draws advance a copy.
std::vector<int> Draws(MSRandom rng, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(rng.Next());
  return out;
}

TEST_F(MSRandomTest, SequencesAreThoseOfTheClassicRuntimeGenerator) {
  struct Row {
    int64_t seed;
    std::vector<int> draws;
  };
  const Row rows[] = {
      {0, {38, 7719, 21238, 2437, 8855}},
      {1, {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}},
      {(int64_t{1} << 32) + 1, {41, 18467, 6334}},  // only the low 32 bits of the state reach the draw
      {-1, {35}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Draws(MSRandom(row.seed), static_cast<int>(row.draws.size())), row.draws) << row.seed;
}

TEST_F(MSRandomTest, ReducedDrawsAndTheirEdges) {
  MSRandom a(0);
  EXPECT_EQ(a.RandomTable(), 38);
  EXPECT_EQ(a.Next(10), 9);     // 7719
  EXPECT_EQ(a.Next(0), 21238);  // unreduced
  MSRandom b(0);
  EXPECT_EQ(b.Next(100, 110), 108);
  EXPECT_EQ(b.Next(-10, -5), -6);  // 7719 % 5 = 4
  MSRandom c(1);
  // The span is 4294967295, so the draw of 41 is left whole.
  EXPECT_EQ(c.Next(INT32_MIN, INT32_MAX), INT32_MIN + 41);  // the span does not fit an int
}

TEST_F(MSRandomTest, AnEmptyRangeAnswersItsMinAndStillTakesADraw) {
  MSRandom rng(0);
  EXPECT_EQ(rng.Next(5, 5), 5);
  EXPECT_EQ(rng.Next(), 7719);
}

TEST_F(MSRandomTest, AReversedRangeAssertsAndCarriesOn) {
  LogCapture logs;
  MSRandom rng(0);
  rng.Next(10, 0);
  auto asserts = logs.Messages(LogType::Exception);
  ASSERT_EQ(asserts.size(), 1u);
  // rfind from position 0 is a prefix test; text after the newline is left open.
  EXPECT_EQ(asserts[0].rfind("[ASSERT]_Hollyfen.MSRandom_-_Min_can_not_be_larget_than_the_Max.\n", 0), 0u);
  EXPECT_EQ(rng.Next(), 7719);
}

TEST_F(MSRandomTest, WithoutASeedItCountsLocalSecondsSinceTheEpoch) {
  engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(2, 0, 0));
  engine::WallClock::SetUtcNow(engine::DateTime(1970, 1, 2, 0, 0, 30));
  // One day of 86400 s plus 30 s; the two-hour offset does not show in the seed.
  EXPECT_EQ(MSRandom().seed, 86430);
}

}  // namespace
}  // namespace Hollyfen
