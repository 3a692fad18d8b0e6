#pragma once
// The static front of the weekday challenge (Tuesday 06:00 to the end of Friday): five levels drawn from
// those already cleared, played in order, paying coins and one booster when all five are cleared. The
// map overlay, the challenge screens and the reminders read and change it only here. The challenge itself
// (calendar, draws, the stored record) lives in the live-events layer, which installs it at start-up (a
// service locator); until then the front answers as a challenge that is not running.

#include <array>
#include <memory>
#include <string>

#include "engine/date_time.h"
#include "screens/challengelevel_state.h"
#include "screens/i_weekday_challenge_event.h"

class ChallengeHelper {
 public:
  using WeekdaysLevels = IWeekdayChallengeEvent::WeekdaysLevels;

  // The challenge opens for a player whose last unlocked level is above this.
  static constexpr int openAboveLevel = 60;

  // Start-up: the challenge the front answers from; none puts the closed challenge back.
  static void Install(std::unique_ptr<IWeekdayChallengeEvent> challenge);
  static IWeekdayChallengeEvent& Current();

  // The level gate alone, as the reminders ask it.
  static bool IsLevelGateOpen();
  // The window of the week of `saturday` (QuestHelper::GetThisSaturday): Tuesday 06:00 up to the next
  // Saturday 00:00.
  static engine::DateTime GetWeekdaysStartDate(engine::DateTime saturday);
  static engine::DateTime GetWeekdaysEndDate(engine::DateTime saturday);

  // --- the running challenge ---
  static void Init() { Current().Init(); }
  static bool IsShowWeekdaysQuest() { return Current().IsShowWeekdaysQuest(); }
  // The window of the anchor the last calendar test set.
  static engine::DateTime GetWeekdaysStartDate() { return GetWeekdaysStartDate(Current().GetSaturday()); }
  static engine::DateTime GetWeekdaysEndDate() { return GetWeekdaysEndDate(Current().GetSaturday()); }
  static bool IsGetWeekdaysQuestReward() { return Current().IsGetWeekdaysQuestReward(); }
  static const WeekdaysLevels& GetWeekdaysLevels() { return Current().GetWeekdaysLevels(); }
  static Data::Level* GetLevel(int index) { return Current().GetLevel(index); }
  static std::array<int, 2> GetWeekdaysReward() { return Current().GetWeekdaysReward(); }
  static int GetDifficultyIndex() { return Current().GetDifficultyIndex(); }
  static std::string GetLevelIndices() { return Current().GetLevelIndices(); }
  static void SaveWeekdaysQuestLevelInfo(int index, CHALLENGELEVEL_STATE state) {
    Current().SaveWeekdaysQuestLevelInfo(index, state);
  }
  static void SaveWeekdaysQuestGetReward() { Current().SaveWeekdaysQuestGetReward(); }
  static void WeekdaysQuestFail() { Current().WeekdaysQuestFail(); }
  static bool IsNewWeekdaysQuest() { return Current().IsNewWeekdaysQuest(); }
  static void ShownNewWeekdaysQuest() { Current().ShownNewWeekdaysQuest(); }
  static int GetWeeks() { return Current().GetWeeks(); }
  static bool GetIsShowWeekdaysQuest() { return Current().GetIsShowWeekdaysQuest(); }
  static int GetWeekdaysQuestFailCount() { return Current().GetWeekdaysQuestFailCount(); }

  static void ResetForTests();
};
