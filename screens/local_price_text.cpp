/*
 * Asks for the price anew at each activation and listens for nothing, so a label already active
 * when the store connects keeps its old text.
 */
#include "screens/local_price_text.h"

#include "scene/locale.h"
#include "sdk/purchase_service.h"

void LocalPriceText::OnEnable() {
  engine::TextMesh* label = priceText.get();
  if (!label || !sdk::PurchaseService::IsReady()) return;
  const std::string price = sdk::PurchaseService::PriceText(itemID);
  label->SetText(price.empty() ? Locale::GetString("price_unavailable") : price);
}
