#pragma once
// The game's authored item and shop catalogues, in one place. The module template fills its
// CoinwardenContext from here before the component wakes.

#include <vector>

#include "platform/inventory_item.h"
#include "platform/shop_item.h"

namespace engine {
class GameObject;
}

namespace Hollyfen {

class CoinwardenContext;

class CoinwardenCatalogue {
 public:
  static std::vector<InventoryItem> InventoryItems();
  static std::vector<ShopItem> ShopItems();
  static void Fill(CoinwardenContext& context);
  // Adds a filled CoinwardenContext to a template's root while it is being built.
  static CoinwardenContext* AddTo(engine::GameObject& moduleRoot);
};

}  // namespace Hollyfen
