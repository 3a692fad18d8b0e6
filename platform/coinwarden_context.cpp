/*
 * Ties the catalogue to the wallet and the purchase flow when the component wakes, and saves the
 * wallet on pause and quit. The look-ups are linear scans that return pointers into the vectors,
 * so a pointer holds only until its vector is changed.
 */
#include "platform/coinwarden_context.h"

#include <memory>

#include "platform/context.h"
#include "platform/purchase_flow.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

// A pause or quit can arrive while no wallet is current; then there is nothing to save.
void SaveIfLoaded() {
  if (Wallet::IsValid()) Wallet::Save();
}

}  // namespace

const InventoryItem* CoinwardenContext::GetInventoryItemByID(std::string_view id) const {
  for (const InventoryItem& item : inventoryItems)
    if (item.id == id) return &item;
  return nullptr;
}

ShopItem* CoinwardenContext::GetShopItemByID(std::string_view id) {
  CoinwardenContext* context = Context::Coinwarden.get();
  if (!context) return nullptr;
  for (ShopItem& item : context->shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

void CoinwardenContext::Awake() {
  Context::Coinwarden = this;
  // Made current before loading, because the next line reaches the new wallet through
  // Wallet::current().
  Wallet::SetCurrent(std::make_unique<WalletInstance>(*this));
  Wallet::current()->Load();
  PurchaseFlow::Initialize(shopItems);
}

void CoinwardenContext::OnApplicationPause(bool paused) {
  if (paused) SaveIfLoaded();
}

void CoinwardenContext::OnApplicationQuit() { SaveIfLoaded(); }

}  // namespace Hollyfen
