#pragma once
// One stage of a weekend quest set: how many bubbles to collect and what it pays.

#include <cstdint>
#include <vector>

#include "data/reward_item.h"

namespace Data {

struct WeekendQuest {
  int32_t index = 0;
  int32_t quantity = 0;
  std::vector<RewardItem> rewardItems;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.WeekendQuest");
    d.Field("index", &WeekendQuest::index).Number(1);
    d.Field("quantity", &WeekendQuest::quantity).Number(2);
    d.Field("rewardItems", &WeekendQuest::rewardItems).Number(3);
  }
  bool operator==(const WeekendQuest&) const = default;
};

}  // namespace Data
