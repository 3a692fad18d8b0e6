/*
 * Draws a stage row by comparing the stage's index with the current quest number from QuestHelper.
 * Reset fills the rewards, turns on exactly one of the three looks and calls SetProgress just for
 * the current stage, so the other rows keep their old progress values. SetProgress reads the quest
 * that Reset stored, so it has to run after it.
 */
#include "events/weekend_quest_mold.h"

#include "data/weekend_quest.h"
#include "puzzle/quest_helper.h"
#include "screens/view_refs.h"


void WeekendQuestMold::Reset(const Data::WeekendQuest* q, const std::string& collectSpriteName) {
  quest = q;
  // The rows keep every reward at one size.
  WeekendQuestItem::ResetRewards(rewards, quest, false);
  const int current = QuestHelper::GetQuestNumber();
  const int index = quest ? quest->index : 0;
  view_refs::Show(locked, current < index);
  view_refs::Show(unlock, current == index);
  view_refs::Show(clear, current > index);
  if (current == index) SetProgress(collectSpriteName);
}

void WeekendQuestMold::SetProgress(const std::string& collectSpriteName) {
  if (engine::GameObject* icon = collectIcon.get()) icon->SetName(collectSpriteName);
  view_refs::SetSprite(collectIcon, collectSpriteName);
  const int quantity = quest ? quest->quantity : 0;
  const int collected = QuestHelper::GetCollectCount();
  const std::string text = std::to_string(collected) + "/" + std::to_string(quantity);
  view_refs::Write(collectCount, text);
  // The icon and its text stay centred together whatever the text's length.
  if (engine::GameObject* root = collectRoot.get()) {
    engine::Vector3 p = root->transform().localPosition();
    // Each character counts as 0.3 wide and the icon as 0.5: "7/50" gives -(1.2 + 0.5) / 2 =
    // -0.85.
    p.x = -(static_cast<float>(text.size()) * 0.3f + 0.5f) * 0.5f;
    root->transform().SetLocalPosition(p);
  }
  if (SpriteProgressBar* bar = progress.get())
    bar->SetPercent(quantity > 0 ? static_cast<float>(collected) / static_cast<float>(quantity) * 100 : 0);
}
