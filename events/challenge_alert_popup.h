#pragma once
// The handler of "ChallengeAlertPopup": the notice of a new challenge week with the time left (START),
// or the completion card (COMPLETE) whose Get pays the challenge's coins and booster, flies them to the
// wallet counters and closes itself 2.1 s later. A claim pays once: a second tap while it runs does
// nothing. It closes with a CHALLENGE_ALERT_RESULT.

#include <any>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "events/reward_flights.h"
#include "events/weekend_quest_item.h"
#include "screens/challenge_popups.h"
#include "screens/game_popup_handler.h"

class ChallengeAlertPopupHandler : public GamePopupHandler {
 public:
  static constexpr const char* kName = "ChallengeAlertPopup";
  static constexpr float kClaimDelay = 0.1f;
  static constexpr float kCloseAfterClaim = 2.0f;

  engine::Ref<engine::GameObject> complete;
  engine::Ref<engine::GameObject> start;
  engine::Ref<engine::GameObject> reward;
  std::vector<engine::Ref<WeekendQuestItem>> rewardItems;  // coins, booster
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> clearConfetti;
  // The top icons and texts, the flying coins and item and where they start.
  RewardFlights flights;
  engine::Ref<engine::TextMesh> challengeTime;

  CHALLENGE_ALERT_TYPE type = CHALLENGE_ALERT_TYPE::START;

  ChallengeAlertPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();

  void OnClickPlayOn();
  void OnClickClose();
  void OnClickGet();
  // Whether the claim has started since the popup opened.
  bool IsClaimed() const { return claimed_; }

  engine::Routine CoOnClickGet();

 private:
  void SetTopIcons(const std::string& itemId);
  bool claimed_ = false;
  engine::RoutineHandle timer_;
};
