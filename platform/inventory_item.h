#pragma once
// One countable item: an entry of the authored catalogue, and an entry of the player's wallet.
// A count of 2147483647 (or, in authored data, any negative count) means unlimited.

#include <cstdint>
#include <string>
#include <string_view>

namespace Hollyfen {

class CoinwardenContext;

class InventoryItem {
 public:
  static constexpr int32_t kUnlimited = 2147483647;
  // The highest count an item can reach by gains; only an explicit unlimited count is unlimited.
  static constexpr int32_t kMaxCount = 2147483646;

  std::string id;
  std::string name;
  int32_t count = 0;
  bool consumable = false;
  bool hidden = true;

  InventoryItem() = default;
  InventoryItem(std::string id, std::string name, int32_t count, bool consumable, bool hidden);
  // A new wallet entry: a copy of the entry of Context::Coinwarden's catalogue for `id` (a negative count becoming
  // unlimited), or an entry with only the id when the catalogue has none.
  explicit InventoryItem(std::string_view id);
  // The same from a given catalogue (none: only the id).
  InventoryItem(std::string_view id, const CoinwardenContext* catalogue);

  // An unlimited item is never increased or decreased.
  bool IsInfinite() const { return count == kUnlimited || count < 0; }

  // `count` + `delta` kept within 0..kMaxCount; `delta` == kUnlimited makes the count unlimited.
  static int32_t SaturatedAdd(int32_t count, int64_t delta);
};

}  // namespace Hollyfen
