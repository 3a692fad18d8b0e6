#include "platform/coinwarden_context.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ref.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

engine::Ref<CoinwardenContext>& Slot() {
  static engine::Ref<CoinwardenContext> slot;
  return slot;
}

const bool resetHooked = [] {
  engine::Engine::AddResetHook([] { Slot().Reset(); });
  return true;
}();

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
  CoinwardenContext* context = Registered();
  if (!context) return nullptr;
  for (ShopItem& item : context->shopItems)
    if (item.id == id) return &item;
  return nullptr;
}

CoinwardenContext* CoinwardenContext::Registered() { return Slot().get(); }

void CoinwardenContext::Awake() {
  (void)resetHooked;
  Slot().Reset(this);
  Wallet::SetCurrent(std::make_unique<WalletInstance>(*this));
  Wallet::current()->Load();
}

void CoinwardenContext::OnApplicationPause(bool paused) {
  if (paused) SaveIfLoaded();
}

void CoinwardenContext::OnApplicationQuit() { SaveIfLoaded(); }

}  // namespace Hollyfen
