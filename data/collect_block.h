#pragma once
// A kind of bubble a weekend quest set asks the player to collect.

#include <cstdint>

namespace Data {

struct CollectBlock {
  int32_t blockNumber = 0;  // bubble kind code
  int32_t color = 0;        // colour code, -1 for any colour

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.CollectBlock");
    d.Field("blockNumber", &CollectBlock::blockNumber).Number(1);
    d.Field("color", &CollectBlock::color).Number(2);
  }
  bool operator==(const CollectBlock&) const = default;
};

}  // namespace Data
