#pragma once
// What the live events' two alert cards share (the challenge's and the weekend quest's): the wallet
// bar ("top") the rewards fly to, the confetti of a completed card, its two reward cells and their
// flights, and the claim. Get pays once (a second tap while the claim runs does nothing), shows the
// bar, flies the two rewards to it and closes the card 2.1 s later; Play on closes the card unless a
// claim runs. Each card says what it pays and with which results it closes.

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "events/reward_flights.h"
#include "events/weekend_quest_item.h"
#include "screens/game_popup_handler.h"

class RewardAlertPopupHandler : public GamePopupHandler {
 public:
  static constexpr float kClaimDelay = 0.1f;
  static constexpr float kCloseAfterClaim = 2.0f;

  std::vector<engine::Ref<WeekendQuestItem>> rewardItems;  // the first reward's cell, the second's
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> clearConfetti;
  // The top icons and texts, the flying pieces and where they start.
  RewardFlights flights;

  void OnClickPlayOn();
  virtual void OnClickClose() = 0;
  void OnClickGet();
  // Whether the claim has started since the popup opened.
  bool IsClaimed() const { return claimed_; }

  engine::Routine CoOnClickGet();

 protected:
  // Play on closes the card with `playOnResult`, a finished claim with `claimedResult`.
  RewardAlertPopupHandler(std::string popupName, std::any playOnResult, std::any claimedResult);

  // Whether the card shows a reward that can be claimed now.
  virtual bool CanClaim() const = 0;
  // Pays the reward into the wallet and logs it, and shows its icons on the bar; gives the ids of the
  // two pieces that fly, none when there was nothing to pay after all.
  virtual std::optional<std::pair<std::string, std::string>> PayReward() = 0;
  // A card opened anew has not been claimed.
  void ResetClaim() { claimed_ = false; }

 private:
  std::any playOnResult_;
  std::any claimedResult_;
  bool claimed_ = false;
};
