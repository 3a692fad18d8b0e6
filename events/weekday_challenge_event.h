#pragma once
// The weekday challenge that ChallengeHelper answers from: the calendar (Tuesday 06:00 to the end of
// Friday for a player past level 60), the once-a-week draw of five cleared levels and of the reward, the
// slot states and failures, and the stored record "WEEKDAYS_QUEST_REWARD" with its two companion keys.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "screens/i_weekday_challenge_event.h"

class WeekdayChallengeEvent : public IWeekdayChallengeEvent {
 public:
  // year/week/reward taken/level set/item/five slots "package,index,state".
  static constexpr std::string_view recordKey = "WEEKDAYS_QUEST_REWARD";
  static constexpr std::string_view failCountKey = "WEEKDAYS_QUEST_FAILCOUNT";
  static constexpr std::string_view firstOpeningKey = "FIRST_WEEKDAYS_QUEST";
  static constexpr std::string_view noRecord = "0/0/0/0/0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0";
  static constexpr int slotCount = 5;
  static constexpr int bucketCount = 5;
  // The difficulty bucket each slot draws from, for each level set.
  static constexpr std::array<std::array<int, slotCount>, 3> difficulties = {{
      {1, 1, 2, 2, 3},
      {1, 2, 3, 2, 4},
      {1, 2, 4, 3, 5},
  }};
  // Redraws of one slot that keep hitting levels already taken before the slot picks among the free ones.
  static constexpr int maxRedraws = 16;

  engine::DateTime GetSaturday() override { return saturday; }
  void Init() override;
  bool IsShowWeekdaysQuest() override;
  bool IsGetWeekdaysQuestReward() override;
  const WeekdaysLevels& GetWeekdaysLevels() override;
  Data::Level* GetLevel(int index) override;
  std::array<int, 2> GetWeekdaysReward() override;
  int GetDifficultyIndex() override;
  std::string GetLevelIndices() override;
  void SaveWeekdaysQuestLevelInfo(int index, CHALLENGELEVEL_STATE state) override;
  void SaveWeekdaysQuestGetReward() override;
  void WeekdaysQuestFail() override;
  bool IsNewWeekdaysQuest() override { return isShowWeekdaysQuest && isNewWeekdaysQuest; }
  void ShownNewWeekdaysQuest() override { isNewWeekdaysQuest = false; }
  int GetWeeks() override { return weeks; }
  bool GetIsShowWeekdaysQuest() override { return isShowWeekdaysQuest; }
  int GetWeekdaysQuestFailCount() override { return weekdaysQuestFailCount; }

  // Internal steps.
  // Buckets 1 to 5 of the cleared levels by difficulty, once per run.
  void InitLevelsForDifficulty();
  // Restores this week's set from the record, or draws and stores a new one (none when the cleared
  // levels cannot fill five distinct slots).
  void SetWeekdaysLevels();
  int GetRandomDifficultyIndex();
  static const std::array<int, slotCount>& GetDifficulty(int index);
  // The reward item as its bubble-kind number, drawn 33 / 25 / 25 / 17 percent.
  static int GetRewardItemType();
  void UpdateWeekdaysLevels(int index, CHALLENGELEVEL_STATE state);
  const std::map<int, std::vector<Data::Level*>>& GetLevelsForDifficulty() const { return levelsForDifficulty; }

 private:
  bool Restore(const std::vector<std::string>& fields);
  bool IsTaken(const Data::Level* level) const;
  Data::Level* DrawLevel(int bucket);
  Data::Level* DrawFromBucket(int bucket);
  std::string YearText() const;
  std::string WeeksText() const;

  engine::DateTime saturday = engine::DateTime::MinValue();
  int weeks = 0;
  int weekdaysQuestFailCount = 0;
  bool isShowWeekdaysQuest = false;
  bool isNewWeekdaysQuest = false;
  WeekdaysLevels weekdaysLevels;
  std::map<int, std::vector<Data::Level*>> levelsForDifficulty;
  // Package index and position in it of each bucketed level: the record names a level by them.
  std::map<const Data::Level*, std::pair<size_t, size_t>> placeOf;
};
