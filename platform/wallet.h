#pragma once
// The static front of the current wallet and its events. Every operation goes through `current`;
// with no current wallet counts read 0, uses fail and saves do nothing.

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/callback_list.h"
#include "platform/inventory_item.h"

namespace Hollyfen {

class ShopItem;
class WalletInstance;

class Wallet {
 public:
  // Subscribers get (entry, change) after every change: +count for a gain, -count for a use, and the
  // stored count of each entry read by a load.
  static inline CallbackList<const InventoryItem&, int> itemChangedCallback;
  // Raised after every load.
  static inline CallbackList<> loadingDoneCallback;

  // Where gains and uses are reported for analytics; filled in by the analytics layer at start-up.
  struct ItemReport {
    std::function<void(std::string_view id, int count, int newCount, std::string_view reason)> earn;
    std::function<void(std::string_view id, int count, int newCount, std::string_view reason)> use;
  };
  static inline ItemReport itemReport;

  // The current wallet; none (with the error "Wallet.current is null") when there is none.
  static WalletInstance* current();
  // A loaded previous wallet is saved first.
  static void SetCurrent(std::unique_ptr<WalletInstance> wallet);

  static int GetItemCount(std::string_view id);
  static const InventoryItem* Get(std::string_view id);
  static void Gain(std::string_view id, int count, std::string_view reason = {});
  // Every reward of a shop entry, one change event each.
  static void Gain(const ShopItem& entry, std::string_view reason = {});
  static bool Use(std::string_view id, int count, std::string_view reason = {});
  static bool Save();
  static const std::deque<InventoryItem>& inventory();
  // A current wallet exists and is loaded.
  static bool IsValid();

  // Moves the older single balance "wallet_balance" into an item that is still at 0.
  static void MigrationFromBalanceToInventory(std::string_view id);

  // Raised only when a current wallet exists and someone listens.
  static void RaiseItemChanged(const InventoryItem& item, int change);
  static void RaiseLoadingDone();

  // Forgets the wallet (unsaved, as a killed run would), the subscribers and the report hooks.
  static void ResetForTests();
};

}  // namespace Hollyfen
