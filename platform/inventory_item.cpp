#include "platform/inventory_item.h"

#include <algorithm>

#include "platform/coinwarden_context.h"
#include "platform/context.h"

namespace Hollyfen {

InventoryItem::InventoryItem(std::string id, std::string name, int32_t count, bool consumable, bool hidden)
    : id(std::move(id)), name(std::move(name)), count(count), consumable(consumable), hidden(hidden) {}

InventoryItem::InventoryItem(std::string_view itemId) : InventoryItem(itemId, Context::Coinwarden.get()) {}

InventoryItem::InventoryItem(std::string_view itemId, const CoinwardenContext* catalogue) : id(itemId), hidden(false) {
  const InventoryItem* authored = catalogue ? catalogue->GetInventoryItemByID(itemId) : nullptr;
  if (!authored) return;
  name = authored->name;
  consumable = authored->consumable;
  hidden = authored->hidden;
  count = authored->count < 0 ? kUnlimited : authored->count;
}

int32_t InventoryItem::SaturatedAdd(int32_t count, int64_t delta) {
  if (delta == kUnlimited) return kUnlimited;
  int64_t sum = static_cast<int64_t>(count) + delta;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kMaxCount));
}

}  // namespace Hollyfen
