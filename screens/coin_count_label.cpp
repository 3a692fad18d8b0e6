/*
 * Keeps a label's text equal to the wallet's coin count, rewriting it on each wallet change while
 * a subscription is held.
 */
#include "screens/coin_count_label.h"

#include "platform/invariant_text.h"
#include "platform/wallet.h"

using Hollyfen::Wallet;

std::string CoinCountLabel::Format(int coins) { return coins <= 0 ? "0" : Hollyfen::InvariantText::N0(coins); }

void CoinCountLabel::Refresh() {
  if (engine::TextMesh* text = label.get()) text->SetText(Format(Wallet::GetItemCount("coin")));
}

void CoinCountLabel::Subscribe() {
  Refresh();
  // A second callback would overwrite the first one's id, and Unsubscribe could then remove only
  // the newer.
  if (subscription_ != 0) return;
  subscription_ = Wallet::itemChangedCallback.Add([this](const Hollyfen::InventoryItem&, int) { Refresh(); });
}

void CoinCountLabel::Unsubscribe() {
  Wallet::itemChangedCallback.Remove(subscription_);
  subscription_ = 0;
}
