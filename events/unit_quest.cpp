/*
 * Fills the reward cells from the stage that the current quest number selects.
 */
#include "events/unit_quest.h"

#include "puzzle/quest_helper.h"

void UnitQuest::Reset(const Data::WeekendQuests* set) {
  WeekendQuestItem::ResetRewards(rewards, WeekendQuestItem::StageOf(set, QuestHelper::GetQuestNumber()), true);
}
