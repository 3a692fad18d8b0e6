/*
 * Turns cash shop entries into store products and carries a purchase from request to answer.
 * Initialize parses the catalogue through ProductOf. Buy sends one product id to the service,
 * whose callback grants the rewards, saves the wallet and then answers the caller. The static
 * State links these steps: its flag is raised before the request and lowered in the callback, and
 * its generation number ties a callback to the state it began in. Refusals skip the service and
 * are answered by a posted task.
 */
#include "platform/purchase_flow.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "platform/debugger.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

struct State {
  bool buying = false;
  unsigned generation = 0;  // answers of purchases started before a reset are dropped
};

// Built on first use, so it exists whichever file's static initializers run first.
State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { PurchaseFlow::ResetForTests(); }), true);

// "0.99", "12", "4.5": digits with at most one decimal point, digits on both sides of it.
bool IsDecimal(std::string_view text) {
  // Without this, an empty text would skip the loop and pass as a number with no point.
  if (text.empty()) return false;
  bool point = false, digitBefore = false, digitAfter = false;
  for (char c : text) {
    if (c == '.') {
      // ".5" stops here at its first character, "1.2.3" at its second point.
      if (point || !digitBefore) return false;
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      (point ? digitAfter : digitBefore) = true;
    } else {
      return false;
    }
  }
  // "12" passes because it has no point; "0." fails because no digit follows its point.
  return !point || digitAfter;
}

void Refuse(const std::string& why, std::function<void(bool)> onComplete) {
  Debugger::LogError("PurchaseFlow: " + why);
  // Posted rather than called here, so the caller is not re-entered from inside its own Buy.
  engine::Engine::Get().PostToMainThread([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete(false);
  });
}

}  // namespace

std::optional<sdk::StoreProduct> PurchaseFlow::ProductOf(const ShopItem& entry) {
  (void)resetHooked;
  if (entry.type != ItemType::Cash2Item || entry.productId.empty()) return std::nullopt;
  std::string_view price = entry.price;
  std::string currency;
  // "$0.99" becomes USD and "0.99"; "EUR 1.49" becomes EUR and "1.49". The size test makes
  // price[3] readable and leaves at least one character after the space.
  if (price.starts_with("$")) {
    currency = "USD";
    price.remove_prefix(1);
  } else if (price.size() > 4 && price[3] == ' ') {
    currency = std::string(price.substr(0, 3));
    price.remove_prefix(4);
    for (char c : currency)
      if (!std::isupper(static_cast<unsigned char>(c))) return std::nullopt;
  }
  // A bare "0.99" matches neither form and arrives here with no currency.
  if (currency.empty() || !IsDecimal(price)) return std::nullopt;
  return sdk::StoreProduct{entry.productId, entry.name, currency, std::string(price)};
}

void PurchaseFlow::Initialize(const std::vector<ShopItem>& shopItems) {
  std::vector<sdk::StoreProduct> products;
  for (const ShopItem& entry : shopItems) {
    // Entries of other types are passed over silently; the warning is for cash entries ProductOf
    // rejects.
    if (entry.type != ItemType::Cash2Item) continue;
    if (std::optional<sdk::StoreProduct> product = ProductOf(entry))
      products.push_back(std::move(*product));
    else
      Debugger::LogWarning("PurchaseFlow: '" + entry.id + "' has no product id or no price the store can show ('" +
                           entry.price + "'); it is not sold");
  }
  sdk::PurchaseService::Initialize(std::move(products));
}

void PurchaseFlow::Buy(const ShopItem& entry, std::function<void(bool success)> onComplete) {
  if (S().buying) return Refuse("a purchase is under way; '" + entry.id + "' refused", std::move(onComplete));
  if (entry.type != ItemType::Cash2Item || entry.productId.empty())
    return Refuse("'" + entry.id + "' is not sold for money", std::move(onComplete));
  // Raised after both refusals, so they never have to lower it, and before the request, so it
  // cannot overwrite the callback's false.
  S().buying = true;
  const unsigned generation = S().generation;
  // The rewards as they were when the player tapped; the service answers exactly once.
  sdk::PurchaseService::Purchase(
      entry.productId, [granted = entry, generation, onComplete = std::move(onComplete)](
                           sdk::PurchaseResult result, const std::string& message) {
        // A purchase begun in generation 0 and answered after a reset to 1 stops here, before it
        // can grant anything or lower the flag of a newer purchase.
        if (S().generation != generation) return;
        // Lowered before the completion runs, so the completion may start the next purchase.
        S().buying = false;
        const bool bought = result == sdk::PurchaseResult::Purchased;
        if (bought) {
          Wallet::Gain(granted, kReason);
          if (!Wallet::Save()) Debugger::LogError("PurchaseFlow: '" + granted.id + "' granted, but the wallet was not saved");
        } else {
          Debugger::Log("PurchaseFlow: '" + granted.id + "' not bought: " + message);
        }
        if (onComplete) onComplete(bought);
      });
}

bool PurchaseFlow::IsBuying() { return S().buying; }

void PurchaseFlow::ResetForTests() {
  // Read before the assignment below wipes it. Starting again at 0 would let an old callback match
  // a new purchase.
  const unsigned generation = S().generation + 1;
  S() = State{};
  S().generation = generation;
}

}  // namespace Hollyfen
