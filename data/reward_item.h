#pragma once
// What a weekend quest stage pays: a count of one wallet item.

#include <cstdint>
#include <optional>
#include <string>

namespace Data {

struct RewardItem {
  int32_t count = 0;
  std::optional<std::string> id;  // wallet item id, such as "coin"

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.RewardItem");
    d.Field("count", &RewardItem::count).Number(1);
    d.Field("id", &RewardItem::id).Number(2);
  }
  bool operator==(const RewardItem&) const = default;
};

}  // namespace Data
