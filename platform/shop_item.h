#pragma once
// One entry of the shop catalogue: what it shows, what it costs and which wallet items it grants.
// A cash item is bought through the platform store; an action item names a button, an object and a
// message ("button@object.message") that the store screen wires up.

#include <cstdint>
#include <string>
#include <vector>

namespace Hollyfen {

class InventoryItem;

enum class ItemType : int32_t { Cash2Item = 0, Action2Item = 1 };
enum class PriceType : int32_t { Cash = 0, Action = 1 };

class ShopItem {
 public:
  enum class Category : int32_t { Item = 0, Reward = 1 };

  // One reward: a wallet item and how many of it (2147483647 or negative: unlimited).
  struct Package {
    std::string itemId;
    int32_t count = 0;
    bool IsInfinite() const { return count == 2147483647 || count < 0; }
    // The wallet's entry for the item, or none.
    const InventoryItem* GetItem() const;
  };

  std::string id;
  ItemType type = ItemType::Cash2Item;
  std::string icon;  // sprite name
  bool consumable = false;
  std::string name;
  std::string description;
  bool enabled = true;
  std::vector<Package> rewards;
  std::string price;        // as shown
  std::string serverPrice;  // replaces `price` when set
  std::string productId;    // store product id, or the action of an action item

  // Whether the first reward is unlimited; false (with an error) when there are no rewards.
  bool IsInfinite() const;
  PriceType GetPriceType() const { return type == ItemType::Cash2Item ? PriceType::Cash : PriceType::Action; }
  bool IsTangibleItem() const { return type == ItemType::Cash2Item; }
  const std::string& GetPrice() const { return price; }
  const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
  void SetServerPrice(std::string value) { serverPrice = std::move(value); }
  const std::string& GetPriceID() const { return productId; }

  // The parts of an action item's "button@object.message"; "buy" for other items; empty text (with an
  // error) when the action does not have that shape.
  std::string GetBuyButtonName() const;
  std::string GetActionMethod() const;
  std::string GetActionTarget() const;
};

}  // namespace Hollyfen
