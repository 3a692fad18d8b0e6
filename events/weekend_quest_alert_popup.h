#pragma once
// The handler of "WeekendQuestAlertPopup": the warning before a level's collected bubbles are lost
// (QUEST_ALERT), or the card of a completed stage (QUEST_COMPLETE) whose Get pays the stage's two
// rewards once, flies them to the wallet bar and closes itself 2.1 s later. The card pays the oldest
// unclaimed stage, so two stages completed before a claim are each paid once. It closes with a
// WEEKEND_QUEST_ALERT_RESULT.

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "events/reward_flights.h"
#include "events/weekend_quest_item.h"
#include "screens/game_popup_handler.h"
#include "screens/weekend_quest_popups.h"

class WeekendQuestAlertPopupHandler : public GamePopupHandler {
 public:
  static constexpr const char* kName = "WeekendQuestAlertPopup";
  static constexpr float kClaimDelay = 0.1f;
  static constexpr float kCloseAfterClaim = 2.0f;

  engine::Ref<engine::GameObject> questComplete;
  engine::Ref<engine::GameObject> alert;
  engine::Ref<engine::TextMesh> eventName;
  std::vector<engine::Ref<WeekendQuestItem>> rewardItems;
  engine::Ref<WeekendQuestItem> collect;
  engine::Ref<engine::TextMesh> description;
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> clearConfetti;
  engine::Ref<engine::GameObject> boxTop;
  engine::Ref<engine::GameObject> boxBottom;
  RewardFlights flights;

  const Data::WeekendQuests* weekendQuests = nullptr;
  WEEKEND_QUEST_ALERT_TYPE type = WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT;

  WeekendQuestAlertPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();
  void SetBoxSpirite(int questNumber);
  void OnClickPlayOn();
  void OnClickClose();
  void OnClickGet();

  engine::Routine CoOnClickGet();

 private:
  bool claimed_ = false;
};
