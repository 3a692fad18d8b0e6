#pragma once
// The weekend collection quest that QuestHelper answers from: the calendar (Saturday 07:00 to Monday
// 19:00 for a player past level 22), the choice of the week's quest set (the Valentine set in the week
// of February 14), the per-level count, the stage progress and claims with their stored keys.

#include <string_view>
#include <vector>

#include "data/weekend_quests.h"
#include "engine/date_time.h"
#include "puzzle/i_weekend_quest_event.h"

class WeekendQuestEvent : public IWeekendQuestEvent {
 public:
  // "year,weeks,questNumber,collectCount" of the week the progress belongs to.
  static constexpr std::string_view questKey = "WEEKEND_QUEST";
  static constexpr std::string_view rewardKey = "WEEKEND_QUEST_REWARD";
  static constexpr std::string_view firstOpeningKey = "FIRST_WEEKEND_QUEST";
  // The quest set of the week of February 14.
  static constexpr size_t valentineSet = 2;

  engine::DateTime GetSaturday() override { return saturday; }
  bool IsShowWeekendQuest() override;
  void Init() override;
  const Data::WeekendQuests* GetEvent() override;
  bool IsGetWeekendQuestAllReward() override;
  void ResetCount() override;
  bool Collect(int blockNumber, int color) override;
  void SaveCollect() override;
  bool IsNewWeekendQuest() override { return isShowWeekendQuest && isNewWeekendQuest; }
  void ShownNewWeekendQuest() override;
  void SetRewardValue() override;
  bool HasReward() override { return questNumber > 0 && rewardIndex < questNumber - 1; }
  const Data::WeekendQuest* GetRewardQuest() override;

  int GetCount() override { return count; }
  int GetWeeks() override { return weeks; }
  int GetQuestNumber() override { return questNumber; }
  int GetCollectCount() override { return collectCount; }
  int GetRewardIndex() override { return rewardIndex; }
  bool GetIsShowWeekendQuest() override { return isShowWeekendQuest; }

  // Steps of Init: this week's stored progress (another week's counts as none), and the quest sets.
  void InitForSaveData();
  void SetWeekendQuests();

 private:
  // Writes "WEEKEND_QUEST" for this week; the caller flushes.
  void StoreProgress() const;

  std::vector<Data::WeekendQuests> weekendQuests;
  const Data::WeekendQuests* todayQuest = nullptr;
  int count = 0;
  int weeks = 0;
  int questNumber = 0;
  int collectCount = 0;
  int rewardIndex = -1;
  bool isShowWeekendQuest = false;
  bool isNewWeekendQuest = false;
  engine::DateTime saturday = engine::DateTime::MinValue();
};
