/*
 * Plays a store that allows one open purchase at a time and answers through the main-thread queue.
 * Purchase checks the request, marks itself open and then takes its outcome from the confirmation
 * hook or, without one, from the script. Both ways end in Reply, which logs, posts the answer and
 * closes the purchase when that answer is delivered. A generation number ties posted work to the
 * state it was made for, so Initialize and Reset can discard what is still waiting.
 */
#include "sdk/purchase_service.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"

namespace sdk {
namespace {

struct State {
  std::vector<StoreProduct> products;
  bool ready = false;
  // Bumped by Initialize and Reset, so answers posted before them are dropped.
  unsigned generation = 0;
  PurchaseService::ConfirmHook confirm;
  std::deque<PurchaseService::Script> script;
  bool purchasing = false;
  PurchaseService::Completion held;
  std::vector<std::string> requests;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { PurchaseService::Reset(); }), true);

// The answer to the open purchase (or to a refused request, which never opened one), next frame.
void Reply(PurchaseService::Completion done, PurchaseResult result, std::string message, bool closesOpen) {
  if (result == PurchaseResult::Failed)
    engine::Log::Warning("PurchaseService: " + message);
  else
    engine::Log::Info("PurchaseService: " + message);
  const unsigned generation = S().generation;
  engine::Engine::Get().PostToMainThread(
      [done = std::move(done), result, message = std::move(message), closesOpen, generation] {
        // The service was initialised or reset since this was posted, so the completion is not
        // called.
        if (S().generation != generation) return;
        // Closed before the completion runs, so that the completion can start the next purchase
        // itself.
        if (closesOpen) S().purchasing = false;
        if (done) done(result, message);
      });
}

}  // namespace

// Hook, script and recorded requests survive this call; an open or held purchase is forgotten
// without an answer.
void PurchaseService::Initialize(std::vector<StoreProduct> products) {
  (void)resetHooked;
  State& s = S();
  s.products = std::move(products);
  s.ready = false;
  s.purchasing = false;
  s.held = nullptr;
  const unsigned generation = ++s.generation;
  engine::Engine::Get().PostToMainThread([generation] {
    // With two calls in the same frame, only the later one's post makes the service ready.
    if (S().generation == generation) S().ready = true;
  });
}

bool PurchaseService::IsReady() { return S().ready; }

// The pointer leads into the stored list, so it must not be kept across Initialize or Reset.
const StoreProduct* PurchaseService::Product(std::string_view productId) {
  if (!S().ready) return nullptr;
  for (const StoreProduct& p : S().products)
    if (p.productId == productId) return &p;
  return nullptr;
}

std::string PurchaseService::PriceText(std::string_view productId) {
  const StoreProduct* p = Product(productId);
  return p ? p->isoCurrencyCode + " " + p->price : std::string();
}

void PurchaseService::Purchase(const std::string& productId, Completion done) {
  State& s = S();
  s.requests.push_back(productId);
  // The refusals pass false for closesOpen, or they would close a purchase that someone else has
  // open.
  if (!s.ready) return Reply(std::move(done), PurchaseResult::Failed, "the store is not connected yet", false);
  const StoreProduct* product = Product(productId);
  if (!product) return Reply(std::move(done), PurchaseResult::Failed, "no product '" + productId + "'", false);
  if (s.purchasing)
    return Reply(std::move(done), PurchaseResult::Failed, "another purchase is open; '" + productId + "' refused",
                  false);
  // Set before the hook runs, so a purchase started from inside the hook is refused.
  s.purchasing = true;

  if (s.confirm) {
    // One answer counts; a second one, or one after a reset, is ignored.
    auto pending = std::make_shared<std::optional<Completion>>(std::move(done));
    const unsigned generation = s.generation;
    // A copy, since the hook could call Initialize and replace the list the pointer leads into.
    const StoreProduct shown = *product;
    s.confirm(shown, [pending, generation, productId](bool confirmed) {
      if (!pending->has_value() || S().generation != generation) return;
      Completion d = std::move(**pending);
      // Emptied before replying, which is how a second answer is recognised.
      pending->reset();
      if (confirmed)
        Reply(std::move(d), PurchaseResult::Purchased, "'" + productId + "' bought (demo, nothing charged)", true);
      else
        Reply(std::move(d), PurchaseResult::Cancelled, "'" + productId + "' cancelled by the player", true);
    });
    return;
  }

  // The purchase is already marked open at this point, so this failure has to close it.
  if (s.script.empty())
    return Reply(std::move(done), PurchaseResult::Failed,
                  "no confirmation step and no script: '" + productId + "' not bought", true);
  const Script next = s.script.front();
  s.script.pop_front();
  switch (next) {
    case Script::Purchase: return Reply(std::move(done), PurchaseResult::Purchased, "'" + productId + "' bought", true);
    case Script::Cancel: return Reply(std::move(done), PurchaseResult::Cancelled, "'" + productId + "' cancelled", true);
    case Script::Fail: return Reply(std::move(done), PurchaseResult::Failed, "'" + productId + "' failed", true);
    // Nothing is posted: the purchase stays open, and others are refused, until ReleaseHeld.
    case Script::Hold: s.held = std::move(done); return;
  }
}

bool PurchaseService::IsPurchasing() { return S().purchasing; }

void PurchaseService::SetConfirmHook(ConfirmHook hook) { S().confirm = std::move(hook); }

bool PurchaseService::HasConfirmHook() { return static_cast<bool>(S().confirm); }

void PurchaseService::ScriptNext(Script script) { S().script.push_back(script); }

bool PurchaseService::ReleaseHeld(PurchaseResult result) {
  if (!S().held) return false;
  Completion done = std::move(S().held);
  // A moved-from function may still look set, so it is emptied by hand; a second release then
  // returns false.
  S().held = nullptr;
  Reply(std::move(done), result, result == PurchaseResult::Purchased ? "held purchase bought" : "held purchase not bought",
         true);
  return true;
}

std::vector<std::string> PurchaseService::Requests() { return S().requests; }

void PurchaseService::Reset() {
  // Carried over, because a fresh state starts at 0 and an old answer could match again: from 3 it
  // goes on to 4.
  const unsigned generation = S().generation + 1;
  S() = State{};
  S().generation = generation;
}

}  // namespace sdk
