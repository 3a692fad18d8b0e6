#pragma once
// The game's side of buying a shop entry for real money through the platform's purchase service: at
// start-up the service is told the catalogue's cash entries with their prices ("$0.99" is USD 0.99),
// and a purchase of an entry grants every reward of it ("iap") and saves the wallet before it reports
// success. Failures and cancellations grant nothing. One purchase at a time; every request is answered
// exactly once, on the main thread, never inside the call.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/shop_item.h"
#include "sdk/purchase_service.h"

namespace Hollyfen {

class PurchaseFlow {
 public:
  static constexpr std::string_view kReason = "iap";

  // The store product of a cash entry; none for an action entry, one without a product id, or a
  // price that is neither "$0.99" nor "USD 0.99".
  static std::optional<sdk::StoreProduct> ProductOf(const ShopItem& entry);
  // Connects the purchase service with the cash entries of the catalogue.
  static void Initialize(const std::vector<ShopItem>& shopItems);

  // Buys the entry's product; `onComplete` gets true once the rewards are in the wallet and saved.
  // Refused (false) while another purchase is under way.
  static void Buy(const ShopItem& entry, std::function<void(bool success)> onComplete);
  static bool IsBuying();

  static void ResetForTests();
};

}  // namespace Hollyfen
