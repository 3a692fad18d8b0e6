/*
 * Static front for the one WalletInstance held here. Most calls fetch it through current() and
 * forward; with none installed they log an error and fall back to zero, null, false, an empty list
 * or no action. SetCurrent swaps the instance, and the two Raise functions pass item changes and
 * the end of loading to the callbacks, staying silent without a wallet.
 */
#include "platform/wallet.h"

#include <string>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/shop_item.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

std::unique_ptr<WalletInstance>& Current() {
  static std::unique_ptr<WalletInstance> current;
  return current;
}

const bool resetHooked = [] {
  engine::Engine::AddResetHook([] { Wallet::ResetForTests(); });
  return true;
}();

}  // namespace

WalletInstance* Wallet::current() {
  (void)resetHooked;
  WalletInstance* wallet = Current().get();
  if (!wallet) Debugger::LogError("Wallet.current is null");
  return wallet;
}

// The outgoing wallet is saved only if it had loaded. The assignment then destroys it, so pointers
// taken earlier from current() must not be used afterwards.
void Wallet::SetCurrent(std::unique_ptr<WalletInstance> wallet) {
  if (Current() && Current()->loaded()) Current()->Save();
  Current() = std::move(wallet);
}

int Wallet::GetItemCount(std::string_view id) {
  WalletInstance* wallet = current();
  return wallet ? wallet->GetItemCount(id) : 0;
}

const InventoryItem* Wallet::Get(std::string_view id) {
  WalletInstance* wallet = current();
  return wallet ? wallet->Get(id) : nullptr;
}

void Wallet::Gain(std::string_view id, int count, std::string_view reason) {
  if (WalletInstance* wallet = current()) wallet->Gain(id, count, reason);
}

// Each reward is its own Gain call; an infinite one passes kUnlimited in place of its count.
void Wallet::Gain(const ShopItem& entry, std::string_view reason) {
  for (const ShopItem::Package& reward : entry.rewards)
    Gain(reward.itemId, reward.IsInfinite() ? InventoryItem::kUnlimited : reward.count, reason);
}

bool Wallet::Use(std::string_view id, int count, std::string_view reason) {
  WalletInstance* wallet = current();
  return wallet ? wallet->Use(id, count, reason) : false;
}

bool Wallet::Save() {
  WalletInstance* wallet = current();
  return wallet ? wallet->Save() : false;
}

const std::deque<InventoryItem>& Wallet::inventory() {
  // Static, so the reference returned without a wallet stays valid.
  static const std::deque<InventoryItem> none;
  WalletInstance* wallet = current();
  return wallet ? wallet->inventory() : none;
}

// Looks at the holder directly, so asking before a wallet exists logs no error.
bool Wallet::IsValid() { return Current() && Current()->loaded(); }

void Wallet::MigrationFromBalanceToInventory(std::string_view id) {
  WalletInstance* wallet = current();
  if (!wallet) return;
  InventoryItem* entry = wallet->Find(id);
  if (!Debugger::Assert(entry != nullptr,
                        "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : " +
                            std::string(id)))
    return;
  // Only an entry at exactly 0 takes over the old balance; one that already holds 5 stays at 5.
  if (entry->count != 0) {
    Debugger::Log("MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : " +
                  std::to_string(entry->count));
    return;
  }
  Debugger::Assert(entry->consumable, "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
  // A balance of 300 makes the count 300, and a missing key leaves 0. The entry is changed
  // directly and nothing is saved here.
  entry->count = InventoryItem::SaturatedAdd(entry->count, engine::PlayerPrefs::GetInt("wallet_balance", 0));
}

void Wallet::RaiseItemChanged(const InventoryItem& item, int change) {
  if (Current() && !itemChangedCallback.empty()) itemChangedCallback.Invoke(item, change);
}

void Wallet::RaiseLoadingDone() {
  if (Current() && !loadingDoneCallback.empty()) loadingDoneCallback.Invoke();
}

void Wallet::ResetForTests() {
  // Dropped without the save that SetCurrent would make.
  Current().reset();
  itemChangedCallback.Clear();
  loadingDoneCallback.Clear();
  itemReport = {};
}

}  // namespace Hollyfen
