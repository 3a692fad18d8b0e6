/*
 * Shows and settles the weekend quest card from the state QuestHelper holds. Entering the popup
 * refreshes that state, and SetUI then takes one of two branches by type: the warning shows the
 * block at stake and returns, while the completion card draws the stage waiting to be paid.
 * CanClaim and PayReward ask GetRewardQuest again rather than keeping the stage SetUI drew, so a
 * claim follows the quest's current state.
 */
#include "events/weekend_quest_alert_popup.h"

#include <string>

#include "data/weekend_quest.h"
#include "data/weekend_quests.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "screens/view_refs.h"

using Hollyfen::Wallet;

namespace {

// Gives an empty id for a null stage, a slot past the end of its rewards or an item without an id,
// so callers can read slots 0 and 1 without checking how many rewards there are.
std::string IdOf(const Data::WeekendQuest* stage, size_t k) {
  return stage && k < stage->rewardItems.size() ? stage->rewardItems[k].id.value_or("") : std::string();
}

}  // namespace

WeekendQuestAlertPopupHandler::WeekendQuestAlertPopupHandler()
    : RewardAlertPopupHandler(kName, WEEKEND_QUEST_ALERT_RESULT::CONTINUE, WEEKEND_QUEST_ALERT_RESULT::CLOSE) {
  // The warning's back key means stay; the completion card ignores it.
  AnswerBackKey([this] {
    if (type == WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT) Close(WEEKEND_QUEST_ALERT_RESULT::CONTINUE);
  });
}

void WeekendQuestAlertPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  // The pointer form of any_cast yields null instead of throwing when the parameter is empty or
  // holds another type; the popup then falls back to the warning.
  const auto* t = std::any_cast<WEEKEND_QUEST_ALERT_TYPE>(&param);
  type = t ? *t : WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT;
  ResetClaim();
  // Must run before SetUI: Init reloads the stored progress and claims that GetRewardQuest reads.
  QuestHelper::Init();
  SetUI();
}

void WeekendQuestAlertPopupHandler::OnLeavePopup() { PlaySound("popup_out"); }

void WeekendQuestAlertPopupHandler::SetUI() {
  view_refs::Show(top, false);
  flights.Hide();
  weekendQuests = QuestHelper::GetEvent();
  view_refs::Write(eventName, weekendQuests ? weekendQuests->name.value_or("") : "");
  const bool isAlert = type == WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT;
  view_refs::Show(clearConfetti, !isAlert);
  view_refs::Show(questComplete, !isAlert);
  view_refs::Show(alert, isAlert);
  if (isAlert) {
    if (weekendQuests && !weekendQuests->collectBlocks.empty()) {
      const Data::CollectBlock& block = weekendQuests->collectBlocks.front();
      if (WeekendQuestItem* cell = collect.get())
        cell->Reset(QuestHelper::GetSpriteName(block.blockNumber, block.color), QuestHelper::GetCount(), "{0}", {1, 1, 1});
      view_refs::Write(description, QuestHelper::GetDescription(block.blockNumber, block.color));
    }
    return;
  }
  // Null when no completed stage is unpaid; the ids below are then empty and the box takes the
  // look of stage 0.
  const Data::WeekendQuest* stage = QuestHelper::GetRewardQuest();
  WeekendQuestItem::ResetRewards(rewardItems, stage, true);
  const std::string first = IdOf(stage, 0), second = IdOf(stage, 1);
  flights.SetTopIcons(QuestHelper::GetRewardSpriteName(first), QuestHelper::GetRewardSpriteName(second));
  flights.WriteTopCounts(first, second);
  SetBoxSpirite(stage ? stage->index : 0);
}

void WeekendQuestAlertPopupHandler::SetBoxSpirite(int questNumber) {
  // Index 0 gives the white box, 2 the gold one and any other the plain one: index 1 yields
  // obj_questbox_top and obj_questbox_bottom. The names must match those the box sprites are
  // registered under.
  const char* kind = questNumber == 0 ? "_white" : questNumber == 2 ? "_gold" : "";
  const std::string topName = std::string("obj_questbox") + kind + "_top";
  const std::string bottomName = std::string("obj_questbox") + kind + "_bottom";
  if (engine::GameObject* go = boxTop.get()) go->SetName(topName);
  if (engine::GameObject* go = boxBottom.get()) go->SetName(bottomName);
  // The box's drawings go with its names.
  view_refs::SetSprite(boxTop, topName);
  view_refs::SetSprite(boxBottom, bottomName);
}

void WeekendQuestAlertPopupHandler::OnClickClose() {
  PlayButtonSound();
  // Closing the completion card unpaid leaves the stage to claim at the next check.
  if (!IsClaimed()) Close(WEEKEND_QUEST_ALERT_RESULT::CLOSE);
}

bool WeekendQuestAlertPopupHandler::CanClaim() const {
  // Only a completed stage with a reward still unpaid can be claimed.
  return type == WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE && QuestHelper::GetRewardQuest();
}

std::optional<std::pair<std::string, std::string>> WeekendQuestAlertPopupHandler::PayReward() {
  const Data::WeekendQuest* stage = QuestHelper::GetRewardQuest();
  if (!stage) return std::nullopt;
  const std::string first = IdOf(stage, 0), second = IdOf(stage, 1);
  flights.SetTopIcons(QuestHelper::GetRewardSpriteName(first), QuestHelper::GetRewardSpriteName(second));
  // Pays the stage's whole reward list, while the icons and the returned pair cover its first two
  // items.
  for (const Data::RewardItem& item : stage->rewardItems) {
    const std::string id = item.id.value_or("");
    Wallet::Gain(id, item.count, "WeekendQuest");
    VantlogHelper::logEvent("Earn_WeekendQuest_Complete", {id, std::to_string(item.count)});
  }
  Wallet::Save();
  // Comes after the payment because it advances the claim: from here on GetRewardQuest answers
  // with the next unpaid stage or null.
  QuestHelper::SetRewardValue();
  return std::pair{first, second};
}
