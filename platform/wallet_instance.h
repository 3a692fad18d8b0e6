#pragma once
// The player's wallet: the item entries in list order, changed only by gains and uses, and stored as
// the record "wallet_inventory". A record that cannot be taken exactly as stored is kept under
// "wallet_inventory.bak" before anything can overwrite it.

#include <deque>
#include <string_view>

#include "engine/ref.h"
#include "platform/inventory_item.h"

namespace Hollyfen {

class CoinwardenContext;

class WalletInstance {
 public:
  static constexpr std::string_view recordKey = "wallet_inventory";
  static constexpr std::string_view backupKey = "wallet_inventory.bak";

  // One entry for every consumable item of the catalogue, in catalogue order; owned-once items join
  // when they are gained or loaded.
  explicit WalletInstance(const CoinwardenContext& cntx);

  bool Load();
  // Writes the record and flushes the store; false before Load or when the store cannot be written.
  bool Save();

  const InventoryItem* Get(std::string_view id) const;
  int GetItemCount(std::string_view id) const;
  void Gain(std::string_view id, int count, std::string_view reason = {});
  // False, with nothing changed, for a missing item, a count of 0, a negative amount or a balance that
  // does not cover the amount; true without a change for an unlimited item.
  bool Use(std::string_view id, int count, std::string_view reason = {});
  const std::deque<InventoryItem>& inventory() const;
  bool loaded() const { return _loaded; }

 private:
  friend class Wallet;
  InventoryItem* Find(std::string_view id);
  const InventoryItem* Find(std::string_view id) const;
  void WarnIfUnloaded() const;
  // The catalogue the wallet was built from, or the one in Context::Coinwarden once that is gone.
  const CoinwardenContext* Catalogue() const;
  void Apply(const std::string& text);

  engine::Ref<const CoinwardenContext> _cntx;
  std::deque<InventoryItem> _items;  // a deque, so entries handed out stay where they are
  bool _loaded = false;
};

}  // namespace Hollyfen
