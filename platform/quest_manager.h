#pragma once
// Registers the quests, counts them, queues one notification for each newly achieved quest and pays
// the reward of a quest that is marked rewarded. One per game (a singleton component).

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "platform/quest.h"
#include "platform/singleton_component.h"

namespace Hollyfen {

class QuestManager : public SingletonComponent<QuestManager> {
 public:
  engine::Ref<engine::GameObject> questObj;
  // Makes the routine that shows one quest's notification; without it notifications are dropped.
  static inline std::function<engine::Routine(Quest&)> OnAchievedQuest;
  std::deque<engine::Ref<Quest>> displayQueue;
  bool isDisplayingBanner = false;

  // A quest registers once; registering one that was unregistered subscribes it again.
  static void Register(Quest* quest);
  // Stops listening to the quest (it stays in the list and in the counts).
  static void Unregister(Quest* quest);
  static Quest* GetQuestWithID(std::string_view id);
  // The registered quests that are still alive, in registration order.
  static std::vector<Quest*> Quests();
  static int AchievedCount();
  static int RewardedCount();
  // A fresh empty "Quest" object under the manager; the old one goes at once.
  static void ResetQuest();
  static void ShowNotifiactionBanner(Quest* quest);
  // Gains the quest's reward and saves the wallet.
  static bool GainRewardItem(Quest* quest);

  static void ResetForTests() { OnAchievedQuest = nullptr; }

 private:
  struct Entry {
    engine::Ref<Quest> quest;
    int subscription = 0;  // 0 while unregistered
  };
  Entry* Find(const Quest* quest);
  void OnStateChanged(Quest& quest, Quest::STATE state);
  void Queue(Quest* quest);
  engine::Routine CoNotify();
  int CountIn(Quest::STATE state) const;

  std::vector<Entry> quests_;
  engine::RoutineHandle notifier_;
};

}  // namespace Hollyfen
