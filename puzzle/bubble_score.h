#pragma once
// The pop and drop values of each bubble kind. A bubble view copies both for its kind whenever it is
// bound; the level editor sums the pop values for a level's first star score.

#include <cstdint>

#include "puzzle/bubble_kind.h"
#include "puzzle/bubble_type.h"

struct BubbleScore {
  // Read like a table by kind code: `BubbleScore::matchScore[t]`; a code that names no kind is worth 0.
  class Table {
   public:
    constexpr int32_t operator[](int32_t kind) const {
      const int i = BubbleKind::IndexOf(kind);
      return i >= 0 ? values_[i] : 0;
    }
    constexpr int32_t operator[](BubbleType kind) const { return (*this)[Code(kind)]; }

   private:
    friend struct BubbleScore;
    int32_t values_[BubbleKind::kCount];
  };

  struct Entry {
    BubbleType type;
    int32_t match, drop;
  };
  static constexpr Entry kEntries[BubbleKind::kCount] = {
      {BubbleType::Normal, 10, 20},       {BubbleType::Metal, 0, 50},
      {BubbleType::Ice, 50, 50},          {BubbleType::Spike, 0, 50},
      {BubbleType::Morph, 50, 50},        {BubbleType::Lightning, 10, 20},
      {BubbleType::Fire, 10, 20},         {BubbleType::Rainbow, 10, 20},
      {BubbleType::Cloud, 50, 10},        {BubbleType::Wood, 10, 50},
      {BubbleType::Duo, 10, 50},          {BubbleType::Beam, 10, 20},
      {BubbleType::Chain, 10, 20},        {BubbleType::GhostEnable, 50, 50},
      {BubbleType::GhostDisable, 50, 50}, {BubbleType::Magic, 10, 20},
      {BubbleType::SpikeEnable, 50, 50},  {BubbleType::SpikeDisable, 50, 50},
      {BubbleType::Waterballoon, 10, 20}, {BubbleType::Event, 10, 20},
      {BubbleType::Plus, 10, 20},         {BubbleType::Minus, 10, 20},
      {BubbleType::Paint, 10, 50},        {BubbleType::Baby, 510, 20},
      {BubbleType::Wolf, 500, 500},       {BubbleType::WolfNeighbor, 0, 0},
      {BubbleType::Carrot, 510, 50},
  };

  static const Table matchScore;  // value of a popped bubble
  static const Table dropScore;   // value of a dropped bubble

  static constexpr Table MakeTable(bool match) {
    Table t{};
    for (const Entry& e : kEntries) t.values_[BubbleKind::IndexOf(Code(e.type))] = match ? e.match : e.drop;
    return t;
  }
};

inline constexpr BubbleScore::Table BubbleScore::matchScore = BubbleScore::MakeTable(true);
inline constexpr BubbleScore::Table BubbleScore::dropScore = BubbleScore::MakeTable(false);
