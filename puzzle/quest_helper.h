#pragma once
// The static front of the weekend collection quest (Saturday 07:00 to Monday 19:00): the puzzle reports
// popped bubbles here and the screens ask it for the quest's state. The quest itself (calendar, stored
// progress, claims) lives in the live-events layer, which installs it at start-up (a service locator);
// until then the front answers as a quest that is not running. The week anchor, the quest's event
// fields and the tables that turn quest data into sprites, colours, item ids and texts are the front's.

#include <memory>
#include <string>

#include "engine/date_time.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "platform/callback_list.h"
#include "puzzle/i_weekend_quest_event.h"

class QuestHelper {
 public:
  // The quest opens for a player whose last unlocked level is above this.
  static constexpr int openAboveLevel = 22;

  static inline Hollyfen::CallbackList<> OnResetCount;
  static inline Hollyfen::CallbackList<> OnCompleteWeekendQuest;
  // Each counted bubble: its sprite name and the level's new count.
  static inline Hollyfen::CallbackList<const std::string&, int> OnCollect;

  // Start-up: the quest the front answers from; none puts the closed quest back.
  static void Install(std::unique_ptr<IWeekendQuestEvent> quest);
  static IWeekendQuestEvent& Current();

  // The week anchor of both live events: today at 00:00 on a Saturday, else the most recent Saturday.
  static engine::DateTime GetThisSaturday();
  // The level gate alone, as the reminders ask it.
  static bool IsLevelGateOpen();
  // The window of the week of `saturday`: Saturday 07:00 up to Monday 19:00.
  static engine::DateTime GetWeekendStartDate(engine::DateTime saturday);
  static engine::DateTime GetWeekendEndDate(engine::DateTime saturday);

  // --- the running quest ---
  static bool IsShowWeekendQuest() { return Current().IsShowWeekendQuest(); }
  // The window of the anchor the last calendar test set.
  static engine::DateTime GetWeekendStartDate() { return GetWeekendStartDate(Current().GetSaturday()); }
  static engine::DateTime GetWeekendEndDate() { return GetWeekendEndDate(Current().GetSaturday()); }
  static void Init() { Current().Init(); }
  static const Data::WeekendQuests* GetEvent() { return Current().GetEvent(); }
  static bool IsGetWeekendQuestAllReward() { return Current().IsGetWeekendQuestAllReward(); }
  static void ResetCount() { Current().ResetCount(); }
  static bool Collect(int blockNumber, int color) { return Current().Collect(blockNumber, color); }
  static void SaveCollect() { Current().SaveCollect(); }
  static bool IsNewWeekendQuest() { return Current().IsNewWeekendQuest(); }
  static void ShownNewWeekendQuest() { Current().ShownNewWeekendQuest(); }
  static void SetRewardValue() { Current().SetRewardValue(); }
  static bool HasReward() { return Current().HasReward(); }
  // The stage the next claim pays: the oldest completed stage not claimed yet; none while HasReward is
  // false.
  static const Data::WeekendQuest* GetRewardQuest() { return Current().GetRewardQuest(); }
  static int GetCount() { return Current().GetCount(); }
  static int GetWeeks() { return Current().GetWeeks(); }
  static int GetQuestNumber() { return Current().GetQuestNumber(); }
  static int GetCollectCount() { return Current().GetCollectCount(); }
  static int GetRewardIndex() { return Current().GetRewardIndex(); }
  static bool GetIsShowWeekendQuest() { return Current().GetIsShowWeekendQuest(); }

  // --- quest data to pictures and texts ---
  static std::string GetSpriteName(int blockNumber, int color);
  static engine::Color GetColor(int blockNumber, int color);
  // The wallet item of a booster bubble kind; empty for any other kind.
  static std::string GetItemId(int blockNumber);
  static std::string GetRewardSpriteName(const std::string& id);
  static engine::Vector3 GetRewardSpriteScale(const std::string& id);
  static std::string GetQuestDescription(int blockNumber, int color);
  // The warning shown when the player leaves a level that has collected bubbles.
  static std::string GetDescription(int blockNumber, int color);

  static void ResetForTests();
};
