#pragma once
// The player's progress on one level, stored as compact JSON under the level's key.

#include <cstdint>

namespace Data {

struct LevelRecord {
  bool locked = true;
  bool isClear = false;
  bool isGainReward = false;
  int32_t starCount = 0;
  int32_t bestScore = 0;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Level.Record");
    d.Field("locked", &LevelRecord::locked);
    d.Field("isClear", &LevelRecord::isClear);
    d.Field("isGainReward", &LevelRecord::isGainReward);
    d.Field("starCount", &LevelRecord::starCount);
    d.Field("bestScore", &LevelRecord::bestScore);
  }
  bool operator==(const LevelRecord&) const = default;
};

}  // namespace Data
