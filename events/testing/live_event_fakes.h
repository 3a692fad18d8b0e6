/*
 * Stands in for the two live events with public data that a test sets directly. FakeChallenge
 * writes its saves to a journal the test passes in, so both the saves and their order can be
 * checked. FakeQuest offers its stages by comparing the quest number with the last rewarded index.
 */
#pragma once
// Scripted live events for the tests of their screens: a weekday challenge whose changes are
// journalled, and a weekend quest set at a stage.

#include <array>
#include <string>
#include <vector>

#include "data/level.h"
#include "data/weekend_quests.h"
#include "engine/date_time.h"
#include "puzzle/i_weekend_quest_event.h"
#include "screens/i_weekday_challenge_event.h"

namespace live_event_testing {

using Journal = std::vector<std::string>;

class FakeChallenge : public IWeekdayChallengeEvent {
 public:
  explicit FakeChallenge(Journal* log) : log_(log) {}
  engine::DateTime GetSaturday() override { return saturday; }
  const WeekdaysLevels& GetWeekdaysLevels() override { return map; }
  // The index is not checked, so map needs that slot before a screen asks for it.
  Data::Level* GetLevel(int index) override { return map[static_cast<size_t>(index)].first; }
  std::array<int, 2> GetWeekdaysReward() override { return {300, 7}; }  // 300 coins and a fire booster
  void SaveWeekdaysQuestLevelInfo(int index, CHALLENGELEVEL_STATE state) override {
    // Slot 2 with a state numbered 1 is journalled as "save 2 1".
    log_->push_back("save " + std::to_string(index) + " " + std::to_string(static_cast<int>(state)));
    map[static_cast<size_t>(index)].second = state;
  }
  void SaveWeekdaysQuestGetReward() override { log_->push_back("reward taken"); }

  WeekdaysLevels map;
  engine::DateTime saturday = engine::DateTime::MinValue();

 private:
  // Not owned: the journal has to outlive the fake.
  Journal* log_;
};

class FakeQuest : public IWeekendQuestEvent {
 public:
  FakeQuest() {
    set.name = "Spring Pop";
    set.collectBlocks = {{0, 0}};  // red bubbles
    for (int i = 0; i < 3; ++i) {
      Data::WeekendQuest stage;
      stage.index = i;
      stage.quantity = 50;
      // Stages 0 to 2 pay 100, 200 and 300 coins.
      stage.rewardItems = {{100 * (i + 1), "coin"}, {1, "fire"}};
      set.quests.push_back(stage);
    }
  }
  engine::DateTime GetSaturday() override { return saturday; }
  const Data::WeekendQuests* GetEvent() override { return &set; }
  // With the defaults, -1 < 0 holds and stage 0 is offered; after SetRewardValue, 0 < 0 fails. A
  // questNumber above 3 would let GetRewardQuest index past the three stages.
  bool HasReward() override { return rewardIndex < questNumber - 1; }
  const Data::WeekendQuest* GetRewardQuest() override {
    return HasReward() ? &set.quests[static_cast<size_t>(rewardIndex + 1)] : nullptr;
  }
  void SetRewardValue() override { ++rewardIndex; }
  int GetCount() override { return 7; }
  int GetQuestNumber() override { return questNumber; }
  int GetCollectCount() override { return collectCount; }
  int GetRewardIndex() override { return rewardIndex; }

  Data::WeekendQuests set;
  engine::DateTime saturday = engine::DateTime::MinValue();
  int questNumber = 1, collectCount = 12, rewardIndex = -1;
};

}  // namespace live_event_testing
