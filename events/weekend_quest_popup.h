#pragma once
// The handler of "WeekendQuestPopup": the weekend quest's card with the event's name, what to collect,
// the time left in the weekend, and the stage in progress (UNIT) or all three stages (ALL). It closes
// with no result.

#include <any>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "events/all_quest.h"
#include "events/unit_quest.h"
#include "events/weekend_quest_item.h"
#include "screens/game_popup_handler.h"
#include "screens/weekend_quest_popups.h"

class WeekendQuestPopupHandler : public GamePopupHandler {
 public:
  static constexpr const char* kName = "WeekendQuestPopup";

  engine::Ref<UnitQuest> unitQuest;
  engine::Ref<AllQuest> allQuest;
  engine::Ref<WeekendQuestItem> collect;
  engine::Ref<engine::TextMesh> eventName;
  engine::Ref<engine::TextMesh> timer;
  engine::Ref<engine::TextMesh> description;
  engine::Ref<engine::TextMesh> collectText;

  WEEKEND_QUEST_TYPE type = WEEKEND_QUEST_TYPE::UNIT;

  WeekendQuestPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void SetUI();
  void OnClickClose();

 private:
  engine::RoutineHandle timer_;
};
