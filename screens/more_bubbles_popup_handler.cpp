/*
 * Offers the extra moves and reports the outcome through the popup's result: true along with the
 * price, or false for nothing spent. Going to the store gives no result, so the offer stays open
 * underneath.
 */
#include "screens/more_bubbles_popup_handler.h"

#include <string>

#include "platform/wallet.h"

MoreBubblesPopupHandler::MoreBubblesPopupHandler() : GamePopupHandler(std::string(kName)), itemPrice(150) {
  RegisterMessage("OnClickItem", [this](const std::any&) { OnClickItem(); });
  RegisterMessage("OnClickStore", [this](const std::any&) { OnClickStore(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  AnswerBackKey([this] { OnEscape(); });
}

void MoreBubblesPopupHandler::OnEnterPopup(const std::any&) {
  PlaySound("popup_in");
  coinCount.Subscribe();
}

void MoreBubblesPopupHandler::OnLeavePopup() {
  PlaySound("popup_out");
  coinCount.Unsubscribe();
}

void MoreBubblesPopupHandler::OnClickItem() {
  PlayButtonSound();
  // Short of coins: the store, and the free coins when it still leaves too few for the moves.
  if (Hollyfen::Wallet::GetItemCount("coin") < itemPrice) {
    ShowStore(itemPrice);
    return;
  }
  // The price travels with the close instead of being taken here, so a tap refused during the show
  // animation costs nothing. Exactly 150 coins are enough.
  CloseAndSpend(true, itemPrice);
}

void MoreBubblesPopupHandler::OnClickStore() {
  PlayButtonSound();
  ShowStore(kFreeCoinsThreshold);
}

void MoreBubblesPopupHandler::OnClickClose() {
  PlayButtonSound();
  Close(false);
}

void MoreBubblesPopupHandler::OnEscape() { Close(false); }
