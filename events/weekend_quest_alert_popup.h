#pragma once
// The handler of "WeekendQuestAlertPopup": the warning before a level's collected bubbles are lost
// (QUEST_ALERT), or the card of a completed stage (QUEST_COMPLETE) whose Get pays the stage's two
// rewards once, flies them to the wallet bar and closes itself 2.1 s later. The card pays the oldest
// unclaimed stage, so two stages completed before a claim are each paid once. It closes with a
// WEEKEND_QUEST_ALERT_RESULT.

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "events/reward_alert_popup.h"
#include "events/weekend_quest_item.h"
#include "screens/weekend_quest_popups.h"

class WeekendQuestAlertPopupHandler : public RewardAlertPopupHandler {
 public:
  static constexpr const char* kName = "WeekendQuestAlertPopup";

  engine::Ref<engine::GameObject> questComplete;
  engine::Ref<engine::GameObject> alert;
  engine::Ref<engine::TextMesh> eventName;
  engine::Ref<WeekendQuestItem> collect;
  engine::Ref<engine::TextMesh> description;
  engine::Ref<engine::GameObject> boxTop;
  engine::Ref<engine::GameObject> boxBottom;

  const Data::WeekendQuests* weekendQuests = nullptr;
  WEEKEND_QUEST_ALERT_TYPE type = WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT;

  WeekendQuestAlertPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();
  void SetBoxSpirite(int questNumber);
  void OnClickClose() override;

 protected:
  bool CanClaim() const override;
  std::optional<std::pair<std::string, std::string>> PayReward() override;
};
