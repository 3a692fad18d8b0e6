/*
 * Refreshes each row from one quest set, all with the sprite of its first collect block; a null
 * set or one without blocks gives an empty sprite name.
 */
#include "events/all_quest.h"

#include <string>

#include "data/weekend_quests.h"
#include "puzzle/quest_helper.h"

void AllQuest::Reset(const Data::WeekendQuests* set) {
  const std::string sprite =
      set && !set->collectBlocks.empty()
          ? QuestHelper::GetSpriteName(set->collectBlocks.front().blockNumber, set->collectBlocks.front().color)
          : std::string();
  for (size_t i = 0; i < quests.size(); ++i)
    if (WeekendQuestMold* row = quests[i].get()) row->Reset(WeekendQuestItem::StageOf(set, static_cast<int>(i)), sprite);
}
