/*
 * Builds the item and shop lists as plain data and copies them into a CoinwardenContext. The two
 * lists are tied together by id: each reward names an inventory item and the amount of it to
 * grant. Both builders return fresh vectors, so a caller may change its copy without affecting
 * later ones.
 */
#include "platform/coinwarden_catalogue.h"

#include "engine/game_object.h"
#include "platform/coinwarden_context.h"

namespace Hollyfen {
namespace {

ShopItem CashItem(std::string id, std::string name, std::string price, std::string productId,
                  std::vector<ShopItem::Package> rewards, bool consumable = true) {
  ShopItem item;
  item.id = std::move(id);
  item.type = ItemType::Cash2Item;
  // Reads item.id because the id parameter has already been moved from. An id of "coin1" gives the
  // icon "shop_coin1".
  item.icon = "shop_" + item.id;
  item.consumable = consumable;
  item.name = std::move(name);
  item.rewards = std::move(rewards);
  item.price = std::move(price);
  item.productId = std::move(productId);
  return item;
}

}  // namespace

// Ids are the keys that shop rewards refer to, so renaming one here means renaming it in ShopItems
// too.
std::vector<InventoryItem> CoinwardenCatalogue::InventoryItems() {
  // id, name, starting count, consumable, hidden
  return {
      {"coin", "Coin", 300, true, false},
      {"fire", "Fire", 1, true, false},
      {"lightning", "Lightning", 1, true, false},
      {"rainbow", "Rainbow", 1, true, false},
      {"beam", "Beam", 1, true, false},
      {"adfree", "No Ads", 0, false, true},
      {"weekendsale", "Weekend Sale", 0, false, true},
      {"specialoffer1", "Special Offer", 0, false, true},
  };
}

// Each product id is the store prefix plus the item's own id. The two non-consumable entries,
// "adfree" and "specialoffer1", also grant one hidden inventory item with their own id, which
// marks them as owned.
std::vector<ShopItem> CoinwardenCatalogue::ShopItems() {
  const std::string store = "com.gleamwhirl.game.";
  return {
      CashItem("coin1", "1,000 Coins", "$0.99", store + "coin1", {{"coin", 1000}}),
      CashItem("coin2", "5,500 Coins", "$4.99", store + "coin2", {{"coin", 5500}}),
      CashItem("coin3", "12,000 Coins", "$9.99", store + "coin3", {{"coin", 12000}}),
      CashItem("coin4", "26,000 Coins", "$19.99", store + "coin4", {{"coin", 26000}}),
      CashItem("coin5", "70,000 Coins", "$49.99", store + "coin5", {{"coin", 70000}}),
      CashItem("adfree", "No Ads", "$2.99", store + "adfree", {{"adfree", 1}}, false),
      CashItem("specialoffer1", "Special Offer", "$1.99", store + "specialoffer1",
               {{"coin", 3000}, {"fire", 3}, {"lightning", 3}, {"rainbow", 3}, {"beam", 3}, {"specialoffer1", 1}},
               false),
      CashItem("holidaypack2", "Holiday Pack", "$4.99", store + "holidaypack2",
               {{"coin", 8000}, {"fire", 5}, {"lightning", 5}, {"rainbow", 5}, {"beam", 5}}),
      // No "weekendsale" marker: the sale comes back every other weekend, and a held marker would
      // refuse every later purchase of it.
      CashItem("weekendsale", "Weekend Sale", "$2.99", store + "weekendsale",
               {{"coin", 6000}, {"fire", 2}, {"lightning", 2}, {"rainbow", 2}, {"beam", 2}}),
  };
}

void CoinwardenCatalogue::Fill(CoinwardenContext& context) {
  // Assignment replaces both lists whole, so filling a context again does not duplicate entries.
  context.inventoryItems = InventoryItems();
  context.shopItems = ShopItems();
}

CoinwardenContext* CoinwardenCatalogue::AddTo(engine::GameObject& moduleRoot) {
  // The component is added first and filled afterwards, so the root must still be under
  // construction: code that runs on waking would otherwise find the lists not yet filled.
  auto* context = moduleRoot.AddComponent<CoinwardenContext>();
  Fill(*context);
  return context;
}

}  // namespace Hollyfen
