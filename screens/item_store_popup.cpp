/*
 * Sells a pack of one booster out of a fixed table. The item given on entry picks a row, whose
 * price and wallet name stay in the handler for the buy tap. That tap checks the coins, closes
 * with true and only then changes the wallet; the close button and back key answer false.
 */
#include "screens/item_store_popup.h"

#include "platform/debugger.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "scene/locale.h"

namespace {

using Offer = ItemStorePopupHandler::Offer;

// No price here may exceed kWidestPrice, the width the buy button is laid out for.
constexpr Offer kOffers[] = {
    {BubbleItems::Rainbow, "rainbow", "itemstore_rainbow", "booster_rainbow", 200, "icon_rainbow"},
    {BubbleItems::Fire, "fire", "itemstore_bomb", "booster_fire", 300, "icon_bomb"},
    {BubbleItems::Lightning, "lightning", "itemstore_lightning", "booster_lightning", 300, "icon_lightning"},
    {BubbleItems::Beam, "beam", "beam_shot", "booster_beam", 400, "icon_beam"},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid; an item without a row, such as
// None, gives null.
const Offer* ItemStorePopupHandler::FindOffer(BubbleItems item) {
  for (const Offer& offer : kOffers)
    if (offer.item == item) return &offer;
  return nullptr;
}

ItemStorePopupHandler::ItemStorePopupHandler() : GamePopupHandler(std::string(kName)) {
  RegisterMessage("OnClickItem", [this](const std::any&) { OnClickItem(); });
  RegisterMessage("OnClickStore", [this](const std::any&) { OnClickStore(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  AnswerBackKey([this] { OnEscape(); });
}

void ItemStorePopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  // The pointer form of any_cast yields null instead of throwing when the parameter is empty or of
  // another type.
  const BubbleItems* kind = std::any_cast<BubbleItems>(&param);
  item = kind ? *kind : BubbleItems::None;
  // Subscribed before the offer is looked up, so the Unsubscribe in OnLeavePopup has its match on
  // the early return too.
  coinCount.Subscribe();
  const Offer* offer = FindOffer(item);
  if (!offer) {
    // Nothing to sell: no price, so the buy button cannot take coins for nothing.
    Hollyfen::Debugger::LogError("ItemStorePopup : no booster offer for the parameter given");
    itemPrice = 0;
    return;
  }
  itemPrice = offer->price;
  storeItemName = std::string(offer->storeItemName);
  if (itemName) itemName->SetText(Locale::GetString(offer->titleKey));
  if (text) text->SetText(Locale::GetString(offer->textKey));
  if (icon) icon->SetSprite(offer->icon);
  if (price) price->SetText(std::to_string(itemPrice));
}

void ItemStorePopupHandler::OnLeavePopup() {
  PlaySound("popup_out");
  coinCount.Unsubscribe();
}

void ItemStorePopupHandler::OnClickItem() {
  PlayButtonSound();
  // Without an offer the price is 0 and would pass the coin test, giving away three of
  // storeItemName, which starts as "rainbow".
  if (!FindOffer(item)) return;
  // Exactly the price is enough: for the beam at 400, 400 coins buy and leave 0, while 399 open
  // the store.
  if (Hollyfen::Wallet::GetItemCount("coin") < itemPrice) {
    ShowStore(kFreeCoinsThreshold);
    return;
  }
  // Only a close the screen manager takes buys: a refused one (the popup still opening, the store
  // over it) leaves coins and boosters as they were. Both are saved at once.
  if (!Close(true)) return;
  Hollyfen::Wallet::Gain(storeItemName, kPackCount);
  Hollyfen::Wallet::Use("coin", itemPrice);
  // Saved after both changes, so the boosters and their payment are stored together.
  Hollyfen::Wallet::Save();
  VantlogHelper::logEvent("Buy_Item", {storeItemName, std::to_string(kPackCount)});
}

void ItemStorePopupHandler::OnClickStore() {
  PlayButtonSound();
  ShowStore(kFreeCoinsThreshold);
}

void ItemStorePopupHandler::OnClickClose() {
  PlayButtonSound();
  Close(false);
}

// Answers as the close button does, but without the button sound.
void ItemStorePopupHandler::OnEscape() { Close(false); }
