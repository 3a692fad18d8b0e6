/*
 * Looks the id up in CoinwardenContext and returns the text by value, so the caller holds no
 * reference into the catalogue entry.
 */
#include "platform/server_price.h"

#include "platform/coinwarden_context.h"
#include "platform/debugger.h"

namespace Hollyfen {

std::string ServerPrice::GetItemPrice(std::string_view shopItemId) {
  const ShopItem* item = CoinwardenContext::GetShopItemByID(shopItemId);
  if (!item) {
    Debugger::LogWarning("ServerPrice.GetItemPrice : no shop item " + std::string(shopItemId));
    return {};
  }
  return item->GetServerPrice();
}

}  // namespace Hollyfen
