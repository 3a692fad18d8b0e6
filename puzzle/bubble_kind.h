#pragma once
// The rule sets of the bubble kinds: which kinds match by colour, which a match destroys, which act
// without a colour, and the special, item, charging and spike kinds. Every test looks only at the kind
// code; a code that names no kind belongs to no set. The level controller's kind tests are these.

#include <cstdint>
#include <string_view>

#include "puzzle/bubble_type.h"

struct BubbleKind {
  enum Flag : uint8_t {
    kColor = 1u << 0,         // matches by colour
    kDestroy = 1u << 1,       // a match destroys it
    kWithoutColor = 1u << 2,  // taken by any touch, shot or hit, without a colour
    kSpecial = 1u << 3,
    kItem = 1u << 4,
    kCharging = 1u << 5,
    kSpike = 1u << 6,
  };

  struct Row {
    BubbleType type;
    std::string_view name;
    uint8_t flags;
  };

  // Every kind in code order.
  static constexpr Row kRows[] = {
      {BubbleType::Normal, "Normal", kColor | kDestroy},
      {BubbleType::Metal, "Metal", 0},
      {BubbleType::Ice, "Ice", kDestroy},
      {BubbleType::Spike, "Spike", kSpike},
      {BubbleType::Morph, "Morph", kColor | kDestroy},
      {BubbleType::Lightning, "Lightning", kDestroy | kWithoutColor | kSpecial | kItem},
      {BubbleType::Fire, "Fire", kDestroy | kWithoutColor | kSpecial | kCharging},
      {BubbleType::Rainbow, "Rainbow", kDestroy | kWithoutColor | kItem},
      {BubbleType::Cloud, "Cloud", kDestroy | kWithoutColor},
      {BubbleType::Wood, "Wood", kDestroy | kWithoutColor},
      {BubbleType::Duo, "Duo", kColor | kDestroy},
      {BubbleType::Beam, "Beam", kDestroy | kWithoutColor | kSpecial | kCharging},
      {BubbleType::Chain, "Chain", kColor | kDestroy},
      {BubbleType::GhostEnable, "GhostEnable", kColor | kDestroy},
      {BubbleType::GhostDisable, "GhostDisable", kColor},
      {BubbleType::Magic, "Magic", kDestroy | kWithoutColor | kSpecial},
      {BubbleType::SpikeEnable, "SpikeEnable", kSpike},
      {BubbleType::SpikeDisable, "SpikeDisable", 0},
      {BubbleType::Waterballoon, "Waterballoon", kDestroy | kWithoutColor},
      {BubbleType::Event, "Event", kColor | kDestroy},
      {BubbleType::Plus, "Plus", kColor | kDestroy},
      {BubbleType::Minus, "Minus", kColor | kDestroy},
      {BubbleType::Paint, "Paint", kColor | kDestroy},
      {BubbleType::Baby, "Baby", kColor | kDestroy},
      {BubbleType::Wolf, "Wolf", 0},
      {BubbleType::WolfNeighbor, "WolfNeighbor", 0},
      {BubbleType::Carrot, "Carrot", kDestroy},
  };
  static constexpr int kCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

  // The row of a kind code, or -1 for a code that names no kind.
  static constexpr int IndexOf(int32_t code);
  static constexpr bool IsKnown(int32_t code) { return IndexOf(code) >= 0; }
  static constexpr bool Has(int32_t code, uint8_t flag) {
    const int i = IndexOf(code);
    return i >= 0 && (kRows[i].flags & flag) != 0;
  }
  // The kind's name ("Fire"), empty for a code that names no kind.
  static constexpr std::string_view Name(int32_t code) {
    const int i = IndexOf(code);
    return i >= 0 ? kRows[i].name : std::string_view{};
  }

  static constexpr bool IsColorType(int32_t t) { return Has(t, kColor); }
  static constexpr bool IsDestroyType(int32_t t) { return Has(t, kDestroy); }
  static constexpr bool IsMatchableWithoutColor(int32_t t) { return Has(t, kWithoutColor); }
  static constexpr bool IsSpecialBubble(int32_t t) { return Has(t, kSpecial); }
  static constexpr bool IsItemBubble(int32_t t) { return Has(t, kItem); }
  static constexpr bool IsChargingBubble(int32_t t) { return Has(t, kCharging); }
  static constexpr bool IsSpikeBubble(int32_t t) { return Has(t, kSpike); }
  // A colour match can take it: a colour kind that a match destroys.
  static constexpr bool IsColorMatchable(int32_t t) { return Has(t, kColor) && Has(t, kDestroy); }

  static constexpr bool IsLightningBubble(int32_t t) { return t == Code(BubbleType::Lightning); }
  static constexpr bool IsFireBubble(int32_t t) { return t == Code(BubbleType::Fire); }
  static constexpr bool IsRainbowBubble(int32_t t) { return t == Code(BubbleType::Rainbow); }
  static constexpr bool IsWoodBubble(int32_t t) { return t == Code(BubbleType::Wood); }
  static constexpr bool IsBeamBubble(int32_t t) { return t == Code(BubbleType::Beam); }
};

namespace bubble_kind_detail {
// Codes below 64 index straight into the rows; the four large codes are looked up by hand.
inline constexpr int32_t kSmallCodes = 64;
struct SmallIndex {
  int8_t at[kSmallCodes];
};
constexpr SmallIndex MakeSmallIndex() {
  SmallIndex s{};
  for (int32_t c = 0; c < kSmallCodes; ++c) s.at[c] = -1;
  for (int i = 0; i < BubbleKind::kCount; ++i) {
    const int32_t c = Code(BubbleKind::kRows[i].type);
    if (c < kSmallCodes) s.at[c] = static_cast<int8_t>(i);
  }
  return s;
}
inline constexpr SmallIndex kSmallIndex = MakeSmallIndex();
}  // namespace bubble_kind_detail

constexpr int BubbleKind::IndexOf(int32_t code) {
  using namespace bubble_kind_detail;
  if (code >= 0 && code < kSmallCodes) return kSmallIndex.at[code];
  switch (code) {
    case Code(BubbleType::Baby): return kCount - 4;
    case Code(BubbleType::Wolf): return kCount - 3;
    case Code(BubbleType::WolfNeighbor): return kCount - 2;
    case Code(BubbleType::Carrot): return kCount - 1;
    default: return -1;
  }
}
