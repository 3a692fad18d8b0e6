#include "events/weekend_quest_event.h"

#include <algorithm>
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/player_prefs.h"
#include "events/event_window.h"
#include "events/record_text.h"
#include "platform/debugger.h"
#include "puzzle/quest_helper.h"

using engine::DateTime;
using engine::PlayerPrefs;
using Hollyfen::Debugger;

namespace {

constexpr const char* kNoProgress = "0,0,0,0";

}  // namespace

bool WeekendQuestEvent::IsShowWeekendQuest() {
  if (!QuestHelper::IsLevelGateOpen()) return false;
  saturday = QuestHelper::GetThisSaturday();
  return EventWindow::IsOpen(QuestHelper::GetWeekendStartDate(saturday), QuestHelper::GetWeekendEndDate(saturday),
                             firstOpeningKey);
}

void WeekendQuestEvent::Init() {
  isNewWeekendQuest = false;
  isShowWeekendQuest = IsShowWeekendQuest();
  if (!isShowWeekendQuest) return;
  weeks = saturday.DayOfYear() / 7;
  InitForSaveData();
  SetWeekendQuests();
  todayQuest = GetEvent();
  if (!todayQuest) {
    // Nothing to collect for: the quest stays hidden rather than open without a quest.
    Debugger::LogWarning("QuestHelper.Init : the game data holds no weekend quest");
    isShowWeekendQuest = false;
    return;
  }
  if (IsGetWeekendQuestAllReward()) isShowWeekendQuest = false;
}

void WeekendQuestEvent::InitForSaveData() {
  const std::string text = PlayerPrefs::GetString(questKey, kNoProgress);
  const std::vector<std::string> fields = RecordText::Split(text, ',');
  std::vector<int> values;
  for (const std::string& field : fields)
    if (std::optional<int> v = RecordText::ParseInt(field)) values.push_back(*v);
  // An unreadable record is treated as another week's: it cannot say this week's progress.
  const bool readable = fields.size() == 4 && values.size() == 4 && values[2] >= 0 && values[3] >= 0;
  if (readable && values[0] == saturday.Year() && values[1] == weeks) {
    questNumber = values[2];
    collectCount = values[3];
    rewardIndex = std::max(-1, PlayerPrefs::GetInt(rewardKey, -1));
    return;
  }
  questNumber = 0;
  collectCount = 0;
  rewardIndex = -1;
  isNewWeekendQuest = true;
}

void WeekendQuestEvent::SetWeekendQuests() {
  if (!weekendQuests.empty()) return;
  if (Data::Root* root = Data::DataContainer<Data::Root>::Data()) weekendQuests = root->weekendQuests;
}

const Data::WeekendQuests* WeekendQuestEvent::GetEvent() {
  if (weekendQuests.empty()) return nullptr;
  const DateTime valentine(engine::WallClock::Now().Year(), 2, 14);
  const engine::TimeSpan sinceAnchor = valentine - saturday;
  if (sinceAnchor >= engine::TimeSpan::Zero() && sinceAnchor.Days() < 7 && weekendQuests.size() > valentineSet)
    return &weekendQuests[valentineSet];
  return &weekendQuests[static_cast<size_t>(weeks) % weekendQuests.size()];
}

bool WeekendQuestEvent::IsGetWeekendQuestAllReward() {
  return todayQuest && questNumber >= static_cast<int>(todayQuest->quests.size());
}

void WeekendQuestEvent::ResetCount() {
  count = 0;
  QuestHelper::OnResetCount.Invoke();
}

bool WeekendQuestEvent::Collect(int blockNumber, int color) {
  if (!isShowWeekendQuest || !todayQuest) return false;
  for (const Data::CollectBlock& block : todayQuest->collectBlocks) {
    if (block.blockNumber != blockNumber || (block.color != -1 && block.color != color)) continue;
    ++count;
    QuestHelper::OnCollect.Invoke(QuestHelper::GetSpriteName(blockNumber, color), count);
    return true;
  }
  return false;
}

void WeekendQuestEvent::SaveCollect() {
  if (!isShowWeekendQuest || count <= 0 || !todayQuest) return;
  // Every stage may have been completed since the level started; there is no stage left to add to.
  if (questNumber >= static_cast<int>(todayQuest->quests.size())) return;
  collectCount += count;
  if (collectCount >= todayQuest->quests[static_cast<size_t>(questNumber)].quantity) {
    // What the clear collected beyond the stage is dropped: one clear completes at most one stage.
    QuestHelper::OnCompleteWeekendQuest.Invoke();
    ++questNumber;
    collectCount = 0;
  }
  StoreProgress();
  PlayerPrefs::Save();
}

void WeekendQuestEvent::ShownNewWeekendQuest() {
  questNumber = 0;
  collectCount = 0;
  rewardIndex = -1;
  StoreProgress();
  PlayerPrefs::SetInt(rewardKey, rewardIndex);
  PlayerPrefs::Save();
  isNewWeekendQuest = false;
}

void WeekendQuestEvent::SetRewardValue() {
  // A claim needs a completed stage that is not claimed yet: a second tap must not skip a stage.
  if (!HasReward()) {
    Debugger::LogWarning("QuestHelper.SetRewardValue : no completed stage is waiting to be claimed");
    return;
  }
  ++rewardIndex;
  PlayerPrefs::SetInt(rewardKey, rewardIndex);
  PlayerPrefs::Save();
}

const Data::WeekendQuest* WeekendQuestEvent::GetRewardQuest() {
  if (!HasReward() || !todayQuest) return nullptr;
  // The oldest unclaimed stage, so that two stages completed before a claim are each paid once.
  const size_t stage = static_cast<size_t>(rewardIndex + 1);
  return stage < todayQuest->quests.size() ? &todayQuest->quests[stage] : nullptr;
}

void WeekendQuestEvent::StoreProgress() const {
  PlayerPrefs::SetString(questKey, std::to_string(saturday.Year()) + "," + std::to_string(weeks) + "," +
                                       std::to_string(questNumber) + "," + std::to_string(collectCount));
}
