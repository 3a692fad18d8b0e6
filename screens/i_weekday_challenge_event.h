#pragma once
// The running weekday challenge behind ChallengeHelper: the live-events layer installs one at start-up.
// Every default here answers as a challenge that is not running, so the front works closed before
// anything is installed, and a test double overrides only what it needs.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "screens/challengelevel_state.h"

namespace Data {
class Level;
}

class IWeekdayChallengeEvent {
 public:
  // The five levels in slot order (slot 0 first), each with where the player stands on it.
  using WeekdaysLevels = std::vector<std::pair<Data::Level*, CHALLENGELEVEL_STATE>>;

  virtual ~IWeekdayChallengeEvent() = default;

  // The week anchor of the last calendar test that passed the level gate; the minimum date before it.
  virtual engine::DateTime GetSaturday() { return engine::DateTime::MinValue(); }
  virtual void Init() {}
  virtual bool IsShowWeekdaysQuest() { return false; }
  virtual bool IsGetWeekdaysQuestReward() { return false; }
  virtual const WeekdaysLevels& GetWeekdaysLevels() {
    static const WeekdaysLevels none;
    return none;
  }
  virtual Data::Level* GetLevel(int /*index*/) { return nullptr; }
  // Coins and the reward item's bubble-kind number.
  virtual std::array<int, 2> GetWeekdaysReward() { return {0, 0}; }
  virtual int GetDifficultyIndex() { return 0; }
  virtual std::string GetLevelIndices() { return ""; }
  virtual void SaveWeekdaysQuestLevelInfo(int /*index*/, CHALLENGELEVEL_STATE /*state*/) {}
  virtual void SaveWeekdaysQuestGetReward() {}
  virtual void WeekdaysQuestFail() {}
  virtual bool IsNewWeekdaysQuest() { return false; }
  virtual void ShownNewWeekdaysQuest() {}

  virtual int GetWeeks() { return 0; }
  virtual bool GetIsShowWeekdaysQuest() { return false; }
  virtual int GetWeekdaysQuestFailCount() { return 0; }
};
