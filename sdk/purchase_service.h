#pragma once
// The platform's purchase service, as a phone's store would offer it: it connects with the list of
// products the game sells, then knows each product's title and price (ISO currency code and a decimal
// price, "USD" and "0.99"), and buys a product by id. No store exists here, so this is the demo store:
// nothing is ever charged. In the running game every purchase goes through a confirmation step that
// the game installs (a card saying plainly that it is a demo); without one, purchases follow a script
// that tests set, and with neither a purchase fails. A purchase never succeeds that was not confirmed
// or scripted to succeed.
//
// Every answer comes later, on the main thread (through the engine's main-thread queue), exactly once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct StoreProduct {
  std::string productId;
  std::string title;            // as the store lists it
  std::string isoCurrencyCode;  // "USD"
  std::string price;            // the decimal price, "0.99"
};

enum class PurchaseResult { Purchased, Cancelled, Failed };

class PurchaseService {
 public:
  using Completion = std::function<void(PurchaseResult result, const std::string& message)>;
  using Answer = std::function<void(bool confirmed)>;
  // Shown for each purchase; `answer` is called once, true to buy, false to cancel.
  using ConfirmHook = std::function<void(const StoreProduct& product, Answer answer)>;
  // What a scripted purchase does when no confirmation step is installed; Hold keeps it waiting until
  // a test releases it.
  enum class Script { Purchase, Cancel, Fail, Hold };

  // Connects with these products; the service is ready from the next frame on, as a store's answer
  // comes later. A second call replaces the list.
  static void Initialize(std::vector<StoreProduct> products);
  static bool IsReady();
  // The product the store knows by that id; none before it is ready or for an id it does not sell.
  static const StoreProduct* Product(std::string_view productId);
  // "USD 0.99"; empty text when the product is not known (yet).
  static std::string PriceText(std::string_view productId);

  // Buys a product. Refused (Failed, with the reason) before the service is ready, for a product it
  // does not sell and while another purchase is open; otherwise confirmed by the installed step, else
  // scripted, else failed.
  static void Purchase(const std::string& productId, Completion done);
  static bool IsPurchasing();

  static void SetConfirmHook(ConfirmHook hook);
  static bool HasConfirmHook();

  // Tests: the next scripted purchases do these, in order (Fail once the script runs out).
  static void ScriptNext(Script script);
  // Answers the purchase held by Script::Hold; false when none is held.
  static bool ReleaseHeld(PurchaseResult result);
  // The product ids asked for, in order, refused ones included.
  static std::vector<std::string> Requests();

  // No products, not ready, no confirmation step, no script, nothing open.
  static void Reset();
};

}  // namespace sdk
