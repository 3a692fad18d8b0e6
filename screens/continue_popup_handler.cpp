/*
 * Runs the offer of more moves. Entering decides whether the video button shows and starts the
 * live coin label, which leaving stops. Buying, watching a video to its end or declining closes
 * the popup with a result for its opener, while the store and a failed video leave it open.
 */
#include "screens/continue_popup_handler.h"

#include <string>

#include "platform/debugger.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "services/reward_video_ad.h"

using Result = ContinuePopupHandler::CONTINUEPOPUP_RESULT;

ContinuePopupHandler::ContinuePopupHandler() : GamePopupHandler(std::string(kName)), itemPrice(150) {
  RegisterMessage("OnClickOK", [this](const std::any&) { OnClickOK(); });
  RegisterMessage("OnClickWatchAndPlay", [this](const std::any&) { OnClickWatchAndPlay(); });
  RegisterMessage("OnClickStore", [this](const std::any&) { OnClickStore(); });
  RegisterMessage("OnClickNo", [this](const std::any&) { OnClickNo(); });
  AnswerBackKey([this] { OnEscape(); });
}

void ContinuePopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_outofmoves");
  const int* tryCount = std::any_cast<int>(&param);
  Hollyfen::Debugger::Assert(tryCount != nullptr, "ContinuePopup needs the number of continues taken");
  // The video continue is for the first continue of a level only.
  bool offerVideo = false;
  // A missing parameter or one that is not an int counts as a later continue: the button is hidden
  // and nothing is logged.
  if (tryCount && *tryCount == 0) {
    offerVideo = RewardVideoAd::IsPossibleToShowVideo();
    LogRewardAds(std::string(kName), offerVideo ? "Show" : "Hide");
  }
  if (engine::GameObject* button = watchAndPlay.get()) button->SetActive(offerVideo);
  coinCount.Subscribe();
}

void ContinuePopupHandler::OnLeavePopup() {
  PlaySound("popup_out");
  coinCount.Unsubscribe();
}

void ContinuePopupHandler::OnClickOK() {
  // At the price of 150, 149 coins lead to the store and 150 buy. The store path returns first
  // because OnClickStore plays the button sound itself.
  if (Hollyfen::Wallet::GetItemCount("coin") < itemPrice) {
    OnClickStore();
    return;
  }
  PlayButtonSound();
  CloseAndSpend(Result::ADDFIVEMOVE, itemPrice);
}

void ContinuePopupHandler::OnClickWatchAndPlay() {
  PlayButtonSound();
  const bool played = PlayRewardVideo(std::string(kName), [this](bool watched) {
    if (watched) CloseWhenAllowed(Result::ADDTHREEMOVE);  // else the popup stays for another choice
  });
  // Covers only a video that could not start; one closed early reaches the callback with false and
  // raises no alert.
  if (!played) Scene::ShowPopup(std::string(kAlertPopup));
}

void ContinuePopupHandler::OnClickStore() {
  PlayButtonSound();
  ShowStore(kFreeCoinsThreshold);
}

void ContinuePopupHandler::OnClickNo() {
  PlayButtonSound();
  Close(Result::STOP);
}

// Gives the same result as OnClickNo, but without the button sound.
void ContinuePopupHandler::OnEscape() { Close(Result::STOP); }
