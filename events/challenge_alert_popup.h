#pragma once
// The handler of "ChallengeAlertPopup": the notice of a new challenge week with the time left (START),
// or the completion card (COMPLETE) whose Get pays the challenge's coins and booster, flies them to the
// wallet counters and closes itself 2.1 s later. A claim pays once: a second tap while it runs does
// nothing. It closes with a CHALLENGE_ALERT_RESULT.

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "events/reward_alert_popup.h"
#include "screens/challenge_popups.h"

class ChallengeAlertPopupHandler : public RewardAlertPopupHandler {
 public:
  static constexpr const char* kName = "ChallengeAlertPopup";

  engine::Ref<engine::GameObject> complete;
  engine::Ref<engine::GameObject> start;
  engine::Ref<engine::GameObject> reward;  // the box of coins and the booster
  engine::Ref<engine::TextMesh> challengeTime;

  CHALLENGE_ALERT_TYPE type = CHALLENGE_ALERT_TYPE::START;

  ChallengeAlertPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();

  void OnClickClose() override;

 protected:
  bool CanClaim() const override { return type == CHALLENGE_ALERT_TYPE::COMPLETE; }
  std::optional<std::pair<std::string, std::string>> PayReward() override;

 private:
  void SetTopIcons(const std::string& itemId);
  engine::RoutineHandle timer_;
};
