#pragma once
// The catalogue component on the module object: the authored item and shop catalogues. When it wakes it
// fills Context::Coinwarden, builds the player's wallet from the item catalogue, makes it current and
// loads it; it saves the wallet when the application pauses and when it quits. The catalogues must be
// filled before it wakes (in the template builder).

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "platform/inventory_item.h"
#include "platform/shop_item.h"

namespace Hollyfen {

class CoinwardenContext : public engine::Component {
 public:
  std::vector<InventoryItem> inventoryItems;  // the item catalogue with starting counts
  std::vector<ShopItem> shopItems;            // the shop catalogue

  // The first catalogue entry with that id, or none.
  const InventoryItem* GetInventoryItemByID(std::string_view id) const;
  // The first shop entry with that id in the catalogue of Context::Coinwarden, or none.
  static ShopItem* GetShopItemByID(std::string_view id);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Hollyfen
