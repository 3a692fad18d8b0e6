/*
 * Fills icon-and-count cells from quest data. StageOf turns a stage number into a pointer into the
 * set's own vector, so the pointer holds only while that vector stays unchanged. ResetRewards
 * takes such a stage, pairs its rewards with cells by position and calls Reset on each pair.
 */
#include "events/weekend_quest_item.h"

#include "data/weekend_quest.h"
#include "data/weekend_quests.h"
#include "puzzle/quest_helper.h"
#include "screens/view_refs.h"

void WeekendQuestItem::Reset(const std::string& spriteName, int count, const std::string& format,
                             engine::Vector3 scale) {
  if (engine::GameObject* go = icon.get()) {
    go->SetName(spriteName);
    go->transform().SetLocalScale(scale);
  }
  view_refs::SetSprite(icon, spriteName);
  // The cells' formats hold the one placeholder "{0}".
  std::string out = format;
  // A format without the placeholder is written as it stands, so the count is then not shown.
  if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(count));
  view_refs::Write(text, out);
}

const Data::WeekendQuest* WeekendQuestItem::StageOf(const Data::WeekendQuests* set, int stage) {
  if (!set || stage < 0 || static_cast<size_t>(stage) >= set->quests.size()) return nullptr;
  return &set->quests[static_cast<size_t>(stage)];
}

void WeekendQuestItem::ResetRewards(const std::vector<engine::Ref<WeekendQuestItem>>& cells,
                                    const Data::WeekendQuest* quest, bool scaled) {
  if (!quest) return;
  // The shorter list ends the loop: with two cells and one reward, the second cell keeps what it
  // showed before.
  for (size_t k = 0; k < cells.size() && k < quest->rewardItems.size(); ++k) {
    const Data::RewardItem& item = quest->rewardItems[k];
    const std::string id = item.id.value_or("");
    if (WeekendQuestItem* cell = cells[k].get())
      cell->Reset(QuestHelper::GetRewardSpriteName(id), item.count, "{0}",
                  scaled ? QuestHelper::GetRewardSpriteScale(id) : engine::Vector3{1, 1, 1});
  }
}
