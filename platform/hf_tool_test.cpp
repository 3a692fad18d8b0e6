/*
 * Checks HFTool's random draws, the index derived from the advertising id and the packing of
 * colours. Seeded draws are compared with known sequences, while unseeded ones are made
 * predictable by giving the engine's generator a fixed source. Seed, source and id live in static
 * state, so tests that need a fresh start call the engine reset, and the last test confirms that
 * it clears the seed.
 */
#include "platform/hf_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/test_support.h"

namespace Hollyfen {
namespace {

using engine::Color32;
using engine::LogCapture;
using engine::LogType;

class HFToolTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The source is static and would otherwise go on feeding its fixed number to later tests.
    engine::Random::SetSource({});
    EngineTest::TearDown();
  }
};

TEST_F(HFToolTest, SeededDrawsFollowTheClassicGenerator) {
  HFTool::SetSeed(0);
  EXPECT_TRUE(HFTool::UseSeed());
  std::vector<int> got;
  for (int i = 0; i < 3; ++i) got.push_back(HFTool::Rand(0, 10));
  // The last digits of the draws, since the range 0 to 10 takes each draw modulo 10.
  EXPECT_EQ(got, (std::vector<int>{8, 9, 8}));  // draws 38, 7719, 21238

  struct Row {
    int seed;
    std::vector<int> draws;
  };
  // INT_MIN repeats the sequence of seed 0. The two states differ only in the top bit, the odd
  // multiplier keeps that difference there, and the draw leaves that bit out. Seed -1 gives the
  // state 2316998, and 2316998 / 65536 is 35.
  for (const Row& row : {Row{0, {38, 7719, 21238}}, Row{1, {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358}},
                         Row{-1, {35}}, Row{INT_MIN, {38, 7719, 21238}}}) {
    int seed = row.seed;
    std::vector<int> draws;
    for (size_t i = 0; i < row.draws.size(); ++i) draws.push_back(HFTool::MS_Rand(seed));
    EXPECT_EQ(draws, row.draws) << row.seed;
  }
}

TEST_F(HFToolTest, SeededRangesAndTheirEdges) {
  struct Row {
    int min, max, expected;
  };
  // Seed 0 draws 38 first.
  const Row rows[] = {
      {0, 10, 8},
      {-10, -5, -7},
      {INT_MIN, INT_MAX, INT_MIN + 38},  // the span does not fit an int
      {5, 5, 5},
  };
  for (const Row& row : rows) {
    HFTool::SetSeed(0);
    EXPECT_EQ(HFTool::Rand(row.min, row.max), row.expected) << row.min << ".." << row.max;
  }
  HFTool::SetSeed(0);
  HFTool::Rand(5, 5);
  EXPECT_EQ(HFTool::Seed(), 0);  // an empty range does not step the generator
}

TEST_F(HFToolTest, AReversedSeededRangeAssertsAndCarriesOn) {
  LogCapture logs;
  HFTool::SetSeed(0);
  // The assertion does not stop the draw: 38 % -10 is 8, added to the minimum of 10.
  EXPECT_EQ(HFTool::Rand(10, 0), 18);  // 38 % -10 keeps the sign of the draw
  auto asserts = logs.Messages(LogType::Exception);
  ASSERT_EQ(asserts.size(), 1u);
  EXPECT_EQ(asserts[0].rfind("[ASSERT]_HFTool.Rand_-_Min_can_not_be_larger_than_the_Max.\n", 0), 0u);
}

TEST_F(HFToolTest, UnseededDrawsComeFromTheEngineGenerator) {
  engine::Random::SetSource([] { return 1234u; });
  EXPECT_FALSE(HFTool::UseSeed());
  EXPECT_EQ(HFTool::Rand(0, 10), 4);
  EXPECT_EQ(HFTool::Rand(7, 7), 7);
  HFTool::SetSeed(0);
  // SetSeed also turns seeding on, so it has to be switched off again; otherwise the next draw
  // would be 8 and not 1234 % 10 = 4.
  HFTool::SetUseSeed(false);
  EXPECT_EQ(HFTool::Rand(0, 10), 4);
}

TEST_F(HFToolTest, EachIndexOfTheRangeIsVisitedOnceUntilTheActionSaysStop) {
  std::vector<int> seen;
  HFTool::ExecuteForEachRandomIndex(0, 4, [&](int i) {
    seen.push_back(i);
    return true;
  });
  // The order is random, so the visits are sorted; a skipped or repeated index would still show.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));

  engine::Random::SetSource([] { return 0u; });  // always the first remaining position
  seen.clear();
  HFTool::ExecuteForEachRandomIndex(3, 9, [&](int i) {
    seen.push_back(i);
    return i < 5;
  });
  // The action runs before its answer is looked at, so 5, which ends the walk, is recorded as
  // well.
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
}

TEST_F(HFToolTest, AReversedIndexRangeAssertsAndCallsNothing) {
  LogCapture logs;
  int calls = 0;
  HFTool::ExecuteForEachRandomIndex(4, 3, [&](int) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  auto asserts = logs.Messages(LogType::Exception);
  ASSERT_EQ(asserts.size(), 1u);
  EXPECT_EQ(asserts[0].rfind("[ASSERT]_ExecuteOfEachRandomIndex_-_Index_bigger_than_zero._Begin_index_bigger_than_end_index.\n", 0), 0u);
}

TEST_F(HFToolTest, UniqueIndexIsTheAsciiByteSumOfTheAdvertisingId) {
  struct Row {
    std::string adid;
    int max, expected;
  };
  // The four-byte character counts 63 once, as only its first byte adds anything. A maximum of 0
  // returns the sum undivided, and any sum modulo -1 is 0.
  const Row rows[] = {
      {"abc", 10, 4},          // 97 + 98 + 99 = 294
      {"abc", 0, 294},
      {"abc", -1, 0},
      {"a\xC3\xA9", 1000, 160},  // é counts as "?" (63)
      {"\xF0\x9F\x8E\x88", 1000, 63},
      {"", 7, 0},
  };
  for (const Row& row : rows) {
    // The id is captured by value, because the source stays installed after this pass of the loop.
    HFTool::SetAdvertisingIdSource([id = row.adid] { return id; });
    EXPECT_EQ(HFTool::GetUniqueIndex(row.max), row.expected) << row.adid << " % " << row.max;
  }
  // Left alone it reads the profile's advertising id, kept in the store on this device.
  engine::Engine::Reset();
  // The reset above dropped the installed source, so the lookup now goes through the profile. 294
  // % 10 = 4 shows that the stored id was used.
  engine::PlayerPrefs::SetString("DeviceUniqueId", "abc");
  EXPECT_EQ(HFTool::GetUniqueIndex(10), 4);
}

TEST_F(HFToolTest, PackedColoursAreAlphaRedGreenBlue) {
  struct Row {
    uint32_t packed;
    Color32 color;
  };
  // The last row has four different bytes, so a swap of any two channels would be noticed in
  // either direction.
  const Row rows[] = {
      {0x80FF0102u, Color32(255, 1, 2, 128)},
      {0x00000000u, Color32(0, 0, 0, 0)},
      {0xFFFFFFFFu, Color32(255, 255, 255, 255)},
      {0x12345678u, Color32(0x34, 0x56, 0x78, 0x12)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(HFTool::UIntToColor(row.packed), row.color) << std::hex << row.packed;
    EXPECT_EQ(HFTool::ColorToUInt(row.color), row.packed);
  }
}

TEST_F(HFToolTest, TheEngineResetForgetsTheSeed) {
  HFTool::SetSeed(42);
  engine::Engine::Reset();
  EXPECT_FALSE(HFTool::UseSeed());
  EXPECT_EQ(HFTool::Seed(), 0);
}

}  // namespace
}  // namespace Hollyfen
