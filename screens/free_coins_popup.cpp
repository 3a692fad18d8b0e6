/*
 * Trades a rewarded video for coins. A tap on OK clears `isCloseable` and asks for the video; the
 * answer either starts the reward routine or sets the flag again, so the player can retry or
 * decline. The routine pays and saves first, then plays the count and the coin flight, and closes
 * the popup at the end.
 */
#include "screens/free_coins_popup.h"

#include <utility>

#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "screens/coin_flight.h"
#include "screens/reward_video_offer.h"
#include "screens/view_refs.h"

using Hollyfen::HFSoundHelper;
using Hollyfen::Wallet;

FreeCoinsPopupHandler::FreeCoinsPopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickOK", [this](const std::any&) { OnClickOK(); });
  RegisterMessage("OnClickNo", [this](const std::any&) { OnClickNo(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickNo(); });  // the frame's close button
}

void FreeCoinsPopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

// The coins are hidden and the flag is set on entry, so nothing left by an earlier showing carries
// over.
void FreeCoinsPopupHandler::OnEnterPopup(const std::any&) {
  HFSoundHelper::Play("popup_in");
  view_refs::Write(coinText, Hollyfen::InvariantText::N0(Wallet::GetItemCount("coin")));
  CoinFlight::Hide(coins);
  isCloseable = true;
  RewardVideoOffer::Log(kPlacement, "Show");
}

void FreeCoinsPopupHandler::OnLeavePopup() { HFSoundHelper::Play("popup_out"); }

// The screen manager passes the back key on only while the input is free, so never during the video.
void FreeCoinsPopupHandler::OnEscape() { Scene::ClosePopup(kName, {}); }

void FreeCoinsPopupHandler::OnClickNo() {
  if (!isCloseable) return;
  HFSoundHelper::Play("common_button");
  Scene::ClosePopup(kName, {});
}

void FreeCoinsPopupHandler::OnClickOK() {
  HFSoundHelper::Play("common_button");
  // Neither during a video nor while its coins fly.
  if (!isCloseable) return;
  // Cleared before Play, so an answer that came during the call itself would not have its `true`
  // overwritten.
  isCloseable = false;
  // The popup may be gone when the video ends; the Ref then gives null and the callback returns.
  engine::Ref<FreeCoinsPopupHandler> self(this);
  const bool asked = RewardVideoOffer::Play(kPlacement, [self](bool watched) {
    FreeCoinsPopupHandler* popup = self.get();
    if (!popup) return;
    // If the routine does not start, nothing later would set the flag again, so this case is
    // treated like an unwatched video.
    if (!watched || !popup->StartRoutine(popup->CoRewardAnimation())) popup->isCloseable = true;
  });
  if (!asked) isCloseable = true;
}

engine::Routine FreeCoinsPopupHandler::CoRewardAnimation() {
  // Paid and saved before the first wait, so a run that ends during the animation does not lose
  // the reward.
  Wallet::Gain("coin", kCoins, "FreeCoins");
  Wallet::Save();
  co_await engine::WaitForSeconds{CoinFlight::kInterval};
  // Started without co_await, so the number counts up while the coins fly.
  StartRoutine(CoinFlight::CountUp(coinText, "coin"));
  // Each coin leaves from where it rests.
  engine::Routine flight = CoinFlight::Fly(
      coins, topCoinIcon, [](engine::GameObject& coin) { coin.transform().SetLocalPosition({0, 0, 0}); }, false);
  co_await std::move(flight);
  Scene::ClosePopup(kName, {});
  isCloseable = true;
}
