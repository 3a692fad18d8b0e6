#pragma once
// The running weekend quest behind QuestHelper: the live-events layer installs one at start-up. Every
// default here answers as a quest that is not running, so the front works closed before anything is
// installed, and a test double overrides only what it needs.

#include "engine/date_time.h"

namespace Data {
struct WeekendQuest;
struct WeekendQuests;
}  // namespace Data

class IWeekendQuestEvent {
 public:
  virtual ~IWeekendQuestEvent() = default;

  // The week anchor of the last calendar test that passed the level gate; the minimum date before it.
  virtual engine::DateTime GetSaturday() { return engine::DateTime::MinValue(); }
  virtual bool IsShowWeekendQuest() { return false; }
  virtual void Init() {}
  virtual const Data::WeekendQuests* GetEvent() { return nullptr; }
  virtual bool IsGetWeekendQuestAllReward() { return false; }
  virtual void ResetCount() {}
  virtual bool Collect(int /*blockNumber*/, int /*color*/) { return false; }
  virtual void SaveCollect() {}
  virtual bool IsNewWeekendQuest() { return false; }
  virtual void ShownNewWeekendQuest() {}
  virtual void SetRewardValue() {}
  virtual bool HasReward() { return false; }
  virtual const Data::WeekendQuest* GetRewardQuest() { return nullptr; }

  virtual int GetCount() { return 0; }
  virtual int GetWeeks() { return 0; }
  virtual int GetQuestNumber() { return 0; }
  virtual int GetCollectCount() { return 0; }
  virtual int GetRewardIndex() { return -1; }
  virtual bool GetIsShowWeekendQuest() { return false; }
};
