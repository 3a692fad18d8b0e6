/*
 * Shows a shop row's coin amount and runs its purchase. BuyCoin notes the wallet's count, locks
 * the scene and hands the entry to the purchase flow; the callback then records the purchase,
 * refreshes the row, reports the result and unlocks.
 */
#include "screens/store_item.h"

#include <cstdint>

#include "engine/player_prefs.h"
#include "platform/coinwarden_context.h"
#include "platform/debugger.h"
#include "platform/inventory_item.h"
#include "platform/purchase_flow.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "screens/first_purchase.h"
#include "screens/popup_layout.h"

using Hollyfen::Debugger;
using Hollyfen::InventoryItem;
using Hollyfen::Wallet;

namespace {

// What the wallet holds after `added` more: gains stop at the highest count, and an unlimited item
// stays unlimited.
int32_t CountAfterGain(int32_t before, int32_t added) {
  // With 100 held and 50 added this gives 150, unless the highest count is lower.
  if (before == InventoryItem::kUnlimited || before < 0) return before;
  return InventoryItem::SaturatedAdd(before, added);
}

}  // namespace

void StoreItem::SetForm() {
  // Zero means not set yet; a count already given is kept over the catalogue's.
  if (count == 0) {
    const Hollyfen::ShopItem* entry = Hollyfen::CoinwardenContext::GetShopItemByID(iap);
    if (entry && !entry->rewards.empty()) count = entry->rewards.front().count;
  }
  if (engine::TextMesh* label = amount.get()) label->SetText(popup_layout::CoinsText(count));
}

void StoreItem::OnClickCoin(std::function<void(bool success)> onComplete) { BuyCoin(std::move(onComplete)); }

void StoreItem::BuyCoin(std::function<void(bool success)> onComplete) {
  const Hollyfen::ShopItem* entry = Hollyfen::CoinwardenContext::GetShopItemByID(iap);
  if (!entry || entry->rewards.empty()) {
    Debugger::LogError("StoreItem: the catalogue has no entry '" + iap + "' with rewards");
    // Fails before the lock, so there is nothing to unlock.
    if (onComplete) onComplete(false);
    return;
  }
  const std::string rewardId = entry->rewards.front().itemId;
  // Read before Buy, as the check afterwards needs the old count.
  const int32_t before = Wallet::GetItemCount(rewardId);
  const int32_t added = count;
  Scene::Lock(Locale::GetString("purchase_loading"));
  engine::Ref<StoreItem> self(this);
  // The texts are copied, so logging and the report work even when the row is gone; only SetForm
  // needs it.
  Hollyfen::PurchaseFlow::Buy(*entry, [self, iap = iap, key = key, rewardId, before, added,
                                       onComplete = std::move(onComplete)](bool success) {
    if (success) {
      if (!key.empty()) {
        engine::PlayerPrefs::SetInt(key, 1);
        engine::PlayerPrefs::Save();
      }
      if (StoreItem* row = self.get()) row->SetForm();
      VantlogHelper::logEvent("Buy_Coin", {iap, ""});
      FirstPurchase::Log(iap);
      // Only reported: the wallet keeps what the purchase granted.
      Debugger::Assert(Wallet::GetItemCount(rewardId) == CountAfterGain(before, added), iap + " purchase error");
    }
    // Runs for success and failure alike, while the scene is still locked.
    if (onComplete) onComplete(success);
    Scene::Unlock();
  });
}
