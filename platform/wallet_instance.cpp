/*
 * Keeps the item entries in memory, applies gains and uses to them, and moves them to and from the
 * preference store as text. The constructor seeds the entries from the catalogue; Load then lays
 * the stored record over them and sets the flag that Save insists on, so a wallet must be loaded
 * before it can be saved. Gains and uses stay in memory until Save. Each one that goes through
 * updates the entry first, then raises the change event, then calls the report hook, so listeners
 * see the new count.
 */
#include "platform/wallet_instance.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/coinwarden_context.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/wallet.h"
#include "platform/wallet_record.h"

namespace Hollyfen {

using engine::PlayerPrefs;

WalletInstance::WalletInstance(const CoinwardenContext& cntx) : _cntx(&cntx) {
  for (const InventoryItem& item : cntx.inventoryItems)
    if (item.consumable) _items.emplace_back(std::string_view(item.id), &cntx);
}

// The result can still be null when neither catalogue exists, which is why Apply tests it before
// looking up an id.
const CoinwardenContext* WalletInstance::Catalogue() const {
  return _cntx ? _cntx.get() : Context::Coinwarden.get();
}

bool WalletInstance::Load() {
  // Set before any callback runs, so a listener that reads the wallet does not trigger the
  // unloaded error. It is set even if the record turns out unreadable, so a later Save still
  // works.
  _loaded = true;
  if (!PlayerPrefs::HasKey(recordKey)) {
    // Nothing stored yet (a first run): the starting entries are the record and nothing went wrong,
    // so nothing is logged; a record that is there but unreadable still is.
    Wallet::RaiseLoadingDone();
    return true;
  }
  Apply(PlayerPrefs::GetString(recordKey, ""));
  return true;
}

bool WalletInstance::Save() {
  if (!_loaded) {
    Debugger::LogError("Can't Save non initialized Wallet");
    return false;
  }
  std::vector<WalletRecord::Entry> entries;
  entries.reserve(_items.size());
  for (const InventoryItem& item : _items) entries.push_back({item.id, item.count});
  PlayerPrefs::SetString(recordKey, WalletRecord::Write(entries));
  return PlayerPrefs::Save();
}

// Ids in the record replace counts and ids it lacks keep their starting ones: with coin 100 and
// fire 2 from the catalogue, a record of coin 250 alone gives coin 250 and fire 2.
void WalletInstance::Apply(const std::string& text) {
  if (text.empty()) {
    Debugger::LogWarning("Error loading wallet_inventory");
    Wallet::RaiseLoadingDone();
    return;
  }
  WalletRecord::ReadResult record = WalletRecord::Read(text);
  if (!record.Lossless()) {
    // Keep what the player had before a save can replace it.
    PlayerPrefs::SetString(backupKey, text);
    // Flushed at once, so the copy survives a process killed before the next wallet save.
    PlayerPrefs::Save();
    std::string why = record.array ? "" : "not a JSON array";
    for (const std::string& p : record.problems) why += (why.empty() ? "" : "; ") + p;
    if (!record.array) Debugger::LogWarning("Error loading wallet_inventory");
    Debugger::LogError("Wallet.Load : wallet_inventory kept as wallet_inventory.bak (" + why + ")");
  }
  for (const WalletRecord::Entry& pair : record.entries) {
    InventoryItem* entry = Find(pair.id);
    if (!entry) {
      const CoinwardenContext* catalogue = Catalogue();
      if (!catalogue || !catalogue->GetInventoryItemByID(pair.id))
        Debugger::LogWarning("Wallet.Load ItemID Not Found : " + pair.id);
      // The entry is made even for an id the catalogue lacks, so its count is written back by the
      // next save.
      entry = &_items.emplace_back(std::string_view(pair.id), catalogue);
    }
    // An id that occurs twice finds the same entry again, so its last count wins, with one event
    // per occurrence.
    entry->count = pair.count;
    Wallet::RaiseItemChanged(*entry, pair.count);
  }
  Wallet::RaiseLoadingDone();
}

InventoryItem* WalletInstance::Find(std::string_view id) {
  for (InventoryItem& item : _items)
    if (item.id == id) return &item;
  return nullptr;
}

const InventoryItem* WalletInstance::Find(std::string_view id) const {
  return const_cast<WalletInstance*>(this)->Find(id);
}

void WalletInstance::WarnIfUnloaded() const {
  // Only logs; the caller carries on with the starting entries.
  if (!_loaded) Debugger::LogError("Accessing Unloaded Wallet");
}

const InventoryItem* WalletInstance::Get(std::string_view id) const {
  WarnIfUnloaded();
  return Find(id);
}

int WalletInstance::GetItemCount(std::string_view id) const {
  WarnIfUnloaded();
  const InventoryItem* item = Find(id);
  return item ? item->count : 0;
}

const std::deque<InventoryItem>& WalletInstance::inventory() const {
  WarnIfUnloaded();
  return _items;
}

void WalletInstance::Gain(std::string_view id, int count, std::string_view reason) {
  WarnIfUnloaded();
  engine::Log::Info("wallet.Gain : " + std::string(id) + "  count:" + std::to_string(count));
  InventoryItem* entry = Find(id);
  if (!entry) entry = &_items.emplace_back(id, Catalogue());
  // An unlimited entry keeps its marker value, yet the event and the report below still carry the
  // asked count.
  if (!entry->IsInfinite()) entry->count = InventoryItem::SaturatedAdd(entry->count, count);
  Wallet::RaiseItemChanged(*entry, count);
  if (Wallet::itemReport.earn) Wallet::itemReport.earn(id, count, entry->count, reason);
}

bool WalletInstance::Use(std::string_view id, int count, std::string_view reason) {
  WarnIfUnloaded();
  InventoryItem* entry = Find(id);
  if (!entry) {
    Debugger::LogError("Wallet Error : Use of non-existing item [" + std::string(id) + "]");
    return false;
  }
  if (count < 0) {
    Debugger::LogError("Wallet Error : Use of a negative count of [" + std::string(id) + "]");
    return false;
  }
  // Tested before the amount, so an empty entry refuses even a use of 0, and does so without a log
  // line.
  if (entry->count == 0) return false;
  if (entry->IsInfinite()) return true;
  if (entry->count < count) {
    Debugger::LogWarning("Wallet.Use refused : " + std::string(id) + " holds " + std::to_string(entry->count) +
                         ", asked " + std::to_string(count));
    return false;
  }
  // The amount is now between 0 and the balance, so neither this subtraction nor the negation
  // below can overflow.
  entry->count -= count;
  Wallet::RaiseItemChanged(*entry, -count);
  if (Wallet::itemReport.use) Wallet::itemReport.use(id, count, entry->count, reason);
  return true;
}

}  // namespace Hollyfen
