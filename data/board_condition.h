#pragma once
// A level's colours, first shooter colours, star thresholds and move budget.

#include <cstdint>
#include <vector>

namespace Data {

struct BoardCondition {
  std::vector<int32_t> color;       // colour codes bubbles are drawn from
  std::vector<int32_t> startColor;  // colours of the first shooter bubbles, in order
  std::vector<int32_t> starScore;   // score threshold of each star
  int32_t moveCount = 40;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.BoardCondition");
    d.Field("color", &BoardCondition::color).Number(1);
    d.Field("startColor", &BoardCondition::startColor).Number(2);
    d.Field("starScore", &BoardCondition::starScore).Number(3);
    d.Field("moveCount", &BoardCondition::moveCount).Number(4);
  }
  bool operator==(const BoardCondition&) const = default;
};

}  // namespace Data
