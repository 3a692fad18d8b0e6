/*
 * Turns the card's three button messages into a claim or a close. Get sets the claimed flag and
 * starts a routine that pays, launches the flights and closes with the claimed result; the same
 * flag keeps Play on from closing the card meanwhile.
 */
#include "events/reward_alert_popup.h"

#include "screens/view_refs.h"

RewardAlertPopupHandler::RewardAlertPopupHandler(std::string popupName, std::any playOnResult, std::any claimedResult)
    : GamePopupHandler(std::move(popupName)),
      playOnResult_(std::move(playOnResult)),
      claimedResult_(std::move(claimedResult)) {
  RegisterMessage("OnClickPlayOn", [this](const std::any&) { OnClickPlayOn(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  RegisterMessage("OnClickGet", [this](const std::any&) { OnClickGet(); });
}

void RewardAlertPopupHandler::OnClickPlayOn() {
  PlayButtonSound();
  if (!claimed_) Close(playOnResult_);
}

void RewardAlertPopupHandler::OnClickGet() {
  // One claim per card: a second tap while the pieces fly must not pay again.
  if (claimed_ || !CanClaim()) return;
  // Set before the routine starts: payment comes after a 0.1 s wait, and a tap in that gap would
  // start a second claim.
  claimed_ = true;
  StartRoutine(CoOnClickGet());
}

engine::Routine RewardAlertPopupHandler::CoOnClickGet() {
  co_await engine::WaitForSeconds{kClaimDelay};
  view_refs::Show(top, true);
  const std::optional<std::pair<std::string, std::string>> paid = PayReward();
  if (!paid) co_return;
  flights.Launch(*this, paid->first, paid->second);
  co_await engine::WaitForSeconds{kCloseAfterClaim};
  CloseWhenAllowed(claimedResult_);
}
