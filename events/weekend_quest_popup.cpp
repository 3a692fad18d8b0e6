/*
 * Runs the weekend quest card from opening to closing. Entering reads the requested type,
 * initialises QuestHelper, fills the card through SetUI and starts the countdown routine; leaving
 * stops that routine. SetUI takes its data from QuestHelper's event and hands the whole set to
 * whichever of the two views is shown.
 */
#include "events/weekend_quest_popup.h"

#include <string>

#include "data/weekend_quests.h"
#include "events/challenge_scene_handler.h"
#include "platform/debugger.h"
#include "puzzle/quest_helper.h"
#include "scene/locale.h"
#include "screens/view_refs.h"

WeekendQuestPopupHandler::WeekendQuestPopupHandler() : GamePopupHandler(kName) {
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  AnswerBackKey([this] { Close(); });
}

void WeekendQuestPopupHandler::OnEnterPopup(const std::any& param) {
  PlaySound("popup_in");
  // The pointer form of any_cast gives null instead of throwing, so a missing or differently typed
  // parameter opens the card as UNIT.
  const auto* t = std::any_cast<WEEKEND_QUEST_TYPE>(&param);
  type = t ? *t : WEEKEND_QUEST_TYPE::UNIT;
  QuestHelper::Init();
  SetUI();
  // The handle is about to be overwritten; a countdown still running under it could no longer be
  // stopped and would write to the same label.
  StopRoutine(timer_);
  // The weekend's countdown is the challenge's: whole hours left, then minutes and seconds.
  timer_ = StartRoutine(ChallengeSceneHandler::CoChallengeTimer(timer, QuestHelper::GetWeekendEndDate()));
}

void WeekendQuestPopupHandler::OnLeavePopup() {
  StopRoutine(timer_);
  PlaySound("popup_out");
}

void WeekendQuestPopupHandler::SetUI() {
  const Data::WeekendQuests* set = QuestHelper::GetEvent();
  // Returning here leaves the template's texts in place, and OnEnterPopup still starts the
  // countdown.
  if (!set || set->collectBlocks.empty()) {
    Hollyfen::Debugger::LogError("WeekendQuestPopupHandler : there is no quest this weekend");
    return;
  }
  const Data::CollectBlock& block = set->collectBlocks.front();
  // The stage is null once the quest number passes the last one; the cell then shows a quantity of
  // 0.
  const Data::WeekendQuest* stage = WeekendQuestItem::StageOf(set, QuestHelper::GetQuestNumber());
  if (WeekendQuestItem* cell = collect.get())
    cell->Reset(QuestHelper::GetSpriteName(block.blockNumber, block.color), stage ? stage->quantity : 0, "{0}", {1, 1, 1});
  view_refs::Write(eventName, set->name.value_or(""));
  view_refs::Write(collectText, Locale::GetString(block.blockNumber == 0 ? "quest_collect_pop" : "quest_collect_use"));
  const bool unit = type == WEEKEND_QUEST_TYPE::UNIT;
  view_refs::Show(unitQuest ? engine::Ref<engine::GameObject>(unitQuest->gameObject()) : nullptr, unit);
  view_refs::Show(allQuest ? engine::Ref<engine::GameObject>(allQuest->gameObject()) : nullptr, !unit);
  if (unit) {
    if (UnitQuest* view = unitQuest.get()) view->Reset(set);
    view_refs::Write(description, QuestHelper::GetQuestDescription(block.blockNumber, block.color));
  } else if (AllQuest* view = allQuest.get()) {
    view->Reset(set);
  }
}

void WeekendQuestPopupHandler::OnClickClose() {
  PlayButtonSound();
  Close();
}
