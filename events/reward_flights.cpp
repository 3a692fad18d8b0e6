/*
 * Dresses the wallet bar for a reward and animates the pieces that fly to it. SetTopIcons leaves
 * each sprite's name on its icon object, and the flights read that name back to dress their
 * pieces, so it has to run before the pieces are placed. Launch starts the counters and flights as
 * separate routines on the host, which run side by side.
 */
#include "events/reward_flights.h"

#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "screens/coin_flight.h"
#include "screens/view_refs.h"

namespace {

void ShowAs(const engine::Ref<engine::GameObject>& icon, const std::string& sprite) {
  if (engine::GameObject* go = icon.get()) go->SetName(sprite);
  view_refs::SetSprite(icon, sprite);
  view_refs::Show(icon, true);
}

// A piece leaves from its reward cell (its parent moved there, in front), looking like the bar's icon.
CoinFlight::Place From(engine::Ref<engine::GameObject> cell, engine::Ref<engine::GameObject> like) {
  return [cell, like](engine::GameObject& piece) {
    // The parent carries the cell's position and the piece sits at its origin, so the two steps
    // together put the piece on the cell.
    if (engine::GameObject* parent = piece.parent(); parent && cell)
      parent->transform().SetLocalPosition(cell->transform().localPosition() + engine::Vector3{0, 0, -1});
    piece.transform().SetLocalPosition({0, 0, 0});
    if (like) view_refs::SetSprite(engine::Ref<engine::GameObject>(&piece), like->name());
  };
}

}  // namespace

void RewardFlights::Hide() const {
  CoinFlight::Hide(coins);
  if (!items.empty()) CoinFlight::Hide({items.front()});
}

void RewardFlights::SetTopIcons(const std::string& coinSprite, const std::string& itemSprite) const {
  ShowAs(topCoinIcon, coinSprite);
  ShowAs(topItemIcon, itemSprite);
}

void RewardFlights::WriteTopCounts(const std::string& coinId, const std::string& itemId) const {
  view_refs::Write(topCoinText, Hollyfen::InvariantText::N0(Hollyfen::Wallet::GetItemCount(coinId)));
  view_refs::Write(topItemText, Hollyfen::InvariantText::N0(Hollyfen::Wallet::GetItemCount(itemId)));
}

void RewardFlights::Launch(engine::Component& host, const std::string& coinId, const std::string& itemId) const {
  host.StartRoutine(CoinFlight::CountUp(topCoinText, coinId));
  host.StartRoutine(CoinFlight::Fly(coins, topCoinIcon, From(coinIcon, topCoinIcon), false));
  // Without a booster piece, neither its flight nor its counter starts, and front() is not called
  // on an empty list.
  if (items.empty()) return;
  host.StartRoutine(CoinFlight::CountUp(topItemText, itemId));
  host.StartRoutine(CoinFlight::Fly({items.front()}, topItemIcon, From(itemIcon, topItemIcon), false));
}
