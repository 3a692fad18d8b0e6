/*
 * Checks the rule sets of the bubble kinds, the scores looked up by kind code and the two-colour
 * codes. One helper runs a predicate over a range of codes and lists the kinds it holds for, so a
 * set is compared whole and a kind too many fails like one too few. The other tests go through
 * chosen codes, edges included.
 */
#include "puzzle/bubble_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/bubble_score.h"
#include "puzzle/color_code.h"

namespace {

// The kinds a predicate holds for, by name, over every code from -1 to 1300.
std::vector<std::string> KindsWhere(bool (*predicate)(int32_t)) {
  std::vector<std::string> out;
  // Codes are tried upwards, so the expected lists must stand in code order. A matching code that
  // is no kind appears as "code 6", say, and breaks the comparison.
  for (int32_t code = -1; code <= 1300; ++code)
    if (predicate(code)) out.emplace_back(BubbleKind::IsKnown(code) ? BubbleKind::Name(code) : "code " + std::to_string(code));
  return out;
}

using Names = std::vector<std::string>;

TEST(BubbleKindTest, TheRuleSetsHoldExactlyTheirKinds) {
  EXPECT_EQ(KindsWhere(BubbleKind::IsColorMatchable),
            Names({"Normal", "Morph", "Duo", "Chain", "GhostEnable", "Event", "Plus", "Minus", "Paint", "Baby"}));
  // The set tests are false for a code that names no kind, so without IsKnown the negation would
  // also list -1, 6 and the like.
  EXPECT_EQ(KindsWhere([](int32_t t) { return BubbleKind::IsKnown(t) && !BubbleKind::IsDestroyType(t); }),
            Names({"Metal", "Spike", "GhostDisable", "SpikeEnable", "SpikeDisable", "Wolf", "WolfNeighbor"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsMatchableWithoutColor),
            Names({"Lightning", "Fire", "Rainbow", "Cloud", "Wood", "Beam", "Magic", "Waterballoon"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsSpecialBubble), Names({"Lightning", "Fire", "Beam", "Magic"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsItemBubble), Names({"Lightning", "Rainbow"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsChargingBubble), Names({"Fire", "Beam"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsSpikeBubble), Names({"Spike", "SpikeEnable"}));
  EXPECT_EQ(KindsWhere(BubbleKind::IsColorType),
            Names({"Normal", "Morph", "Duo", "Chain", "GhostEnable", "GhostDisable", "Event", "Plus", "Minus", "Paint",
                   "Baby"}));
}

TEST(BubbleKindTest, TwentySevenKindsAndNoKindSix) {
  EXPECT_EQ(KindsWhere(BubbleKind::IsKnown).size(), 27u);
  // -1 fails the range check, 6 and 14 find -1 in the small table, and the codes from 99 up fall
  // to the default of the switch.
  for (int32_t code : {-1, 6, 14, 99, 999, 1001, 1102, 1201}) {
    EXPECT_FALSE(BubbleKind::IsKnown(code)) << code;
    EXPECT_TRUE(BubbleKind::Name(code).empty()) << code;
    EXPECT_EQ(BubbleScore::matchScore[code], 0) << code;
    EXPECT_EQ(BubbleScore::dropScore[code], 0) << code;
  }
  EXPECT_EQ(BubbleKind::Name(Code(BubbleType::Fire)), "Fire");
}

TEST(BubbleScoreTest, TheLargeCodesFindTheirOwnValues) {
  struct Row {
    BubbleType type;
    int32_t match, drop;
  };
  const Row rows[] = {{BubbleType::Normal, 10, 20},  {BubbleType::Cloud, 50, 10},        {BubbleType::Baby, 510, 20},
                      {BubbleType::Wolf, 500, 500},  {BubbleType::WolfNeighbor, 0, 0}, {BubbleType::Carrot, 510, 50},
                      {BubbleType::Paint, 10, 50}};
  for (const Row& r : rows) {
    EXPECT_EQ(BubbleScore::matchScore[r.type], r.match) << BubbleKind::Name(Code(r.type));
    EXPECT_EQ(BubbleScore::dropScore[Code(r.type)], r.drop) << BubbleKind::Name(Code(r.type));
  }
}

TEST(ColorCodeTest, TwoColoursOnlyOnNormalBubbles) {
  struct Row {
    int32_t c;
    BubbleType kind;
    bool twoColor;
  };
  // 9 and 99 lie just outside the two-colour codes, next to 10 and 98; 41 on Morph or Chain is
  // refused for its kind alone.
  const Row rows[] = {{41, BubbleType::Normal, true},  {10, BubbleType::Normal, true},  {98, BubbleType::Normal, true},
                      {9, BubbleType::Normal, false},  {99, BubbleType::Normal, false}, {41, BubbleType::Morph, false},
                      {41, BubbleType::Chain, false}, {120, BubbleType::Normal, false}};
  for (const Row& r : rows) EXPECT_EQ(ColorCode::IsTwoColor(r.c, Code(r.kind)), r.twoColor) << r.c;
  // Either order of 4 and 1 gives 41, with the larger colour as the tens digit.
  EXPECT_EQ(ColorCode::TwoColor(4, 1), 41);
  EXPECT_EQ(ColorCode::TwoColor(1, 4), 41);
  EXPECT_EQ(ColorCode::Low(41), 1);
  EXPECT_EQ(ColorCode::High(41), 4);
  EXPECT_TRUE(ColorCode::IsValid(99));
  EXPECT_FALSE(ColorCode::IsValid(100));
}

}  // namespace
