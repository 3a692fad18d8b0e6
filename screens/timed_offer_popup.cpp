/*
 * Carries the purchase that the timed offers share. A tap passes the offer's own rule and the idle
 * flag, locks the input and buys the entry; a success runs the offer's hooks, flies the coins and
 * closes the popup with true. The flag isCloseable ties these steps together by holding off
 * further buy taps. It does not hold back closing: the close button and the back key work during a
 * flight too.
 */
#include "screens/timed_offer_popup.h"

#include <utility>

#include "platform/coinwarden_context.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "platform/purchase_flow.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "scene/text_mesh_ex.h"
#include "screens/coin_flight.h"
#include "screens/countdown.h"
#include "screens/first_purchase.h"

using Hollyfen::HFSoundHelper;
using Hollyfen::Wallet;

TimedOfferPopupHandler::TimedOfferPopupHandler(std::string popupName, std::string entryId)
    : popupName_(std::move(popupName)), entryId_(std::move(entryId)) {
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  // The layout gives this name to its buy button, so the two strings must stay equal.
  RegisterMessage("OnClickItem", [this](const std::any&) { OnClickItem(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
}

void TimedOfferPopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

void TimedOfferPopupHandler::OnEnterPopup(const std::any&) {
  HFSoundHelper::Play("popup_in");
  if (engine::TextMesh* label = coinCount.get()) {
    const int coinsHeld = Wallet::GetItemCount("coin");
    label->SetText(coinsHeld == 0 ? "0" : Hollyfen::InvariantText::N0(coinsHeld));
  }
  CoinFlight::Hide(coins);
  // Without an end no routine starts and the label keeps the text it had.
  if (std::optional<engine::DateTime> end = CountdownEnd()) StartRoutine(Countdown::Run(timerText, *end));
  isCloseable = true;
  // Called last, so an offer's own entry step can override what was set above.
  OnEntered();
}

void TimedOfferPopupHandler::OnLeavePopup() { HFSoundHelper::Play("popup_out"); }

void TimedOfferPopupHandler::OnEscape() { Scene::ClosePopup(popupName_, false); }

void TimedOfferPopupHandler::OnClickClose() {
  HFSoundHelper::Play("common_button");
  Scene::ClosePopup(popupName_, false);
}

void TimedOfferPopupHandler::OnClickItem() {
  HFSoundHelper::Play("common_button");
  if (IsRefused() || !isCloseable) return;
  const Hollyfen::ShopItem* entry = Hollyfen::CoinwardenContext::GetShopItemByID(entryId_);
  // Checked before the flag and the lock change, so an unknown entry leaves the popup idle and the
  // input free.
  if (!entry) {
    Hollyfen::Debugger::LogError(popupName_ + " : the catalogue has no entry '" + entryId_ + "'");
    return;
  }
  isCloseable = false;
  Scene::Lock(Locale::GetString("purchase_loading"));
  // The popup may be gone when the answer comes. The lock must be lifted even then, or the input
  // would stay blocked.
  engine::Ref<TimedOfferPopupHandler> self(this);
  Hollyfen::PurchaseFlow::Buy(*entry, [self](bool success) {
    if (TimedOfferPopupHandler* popup = self.get())
      popup->OnPurchased(success);
    else
      Scene::Unlock();
  });
}

void TimedOfferPopupHandler::OnPurchased(bool success) {
  // Unlocked on either result, before the flight; from here on only isCloseable stops another
  // purchase.
  Scene::Unlock();
  if (!success) {
    isCloseable = true;
    return;
  }
  OnBought();
  FirstPurchase::Log(entryId_);
  StartRoutine(CoCoinAnimation());
  OnFlightStarted();
}

// The coins start at their parent's origin, which the layout puts in front of the picture. The
// closing with true happens only if the flight runs to its end.
engine::Routine TimedOfferPopupHandler::CoCoinAnimation() {
  co_await engine::WaitForSeconds{CoinFlight::kInterval};
  StartRoutine(CoCoinText());
  // Made before the co_await, as the store's flight is.
  engine::Routine flight = CoinFlight::Fly(
      coins, topItemIcon, [](engine::GameObject& coin) { coin.transform().SetLocalPosition({0, 0, 0}); }, false);
  co_await std::move(flight);
  isCloseable = true;
  Scene::ClosePopup(popupName_, true);
}

// Started after the first interval, so the counter begins to move one second later than that and
// takes half a second to reach the balance.
engine::Routine TimedOfferPopupHandler::CoCoinText() {
  co_await engine::WaitForSeconds{1};
  TextMeshEx::IncreaseNumberWithAnimation(coinCount.get(), Wallet::GetItemCount("coin"), 0.5f);
}
