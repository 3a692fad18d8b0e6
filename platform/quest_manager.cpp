/*
 * Connects quests with their notifications and rewards. Register subscribes to a quest's state
 * changes; OnStateChanged then pays a rewarded quest, or ends the tracking of an achieved one and
 * queues its banner, and a single CoNotify routine works through that queue. Static methods that
 * need the singleton fetch it through Instance, and do nothing or return an empty result when
 * there is none.
 */
#include "platform/quest_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "platform/wallet.h"

namespace Hollyfen {
namespace {

const bool resetHooked = (engine::Engine::AddResetHook([] { QuestManager::ResetForTests(); }), true);

}  // namespace

// The pointer leads into quests_, so it holds only until an entry is added.
QuestManager::Entry* QuestManager::Find(const Quest* quest) {
  for (Entry& e : quests_)
    if (e.quest.get() == quest) return &e;
  return nullptr;
}

void QuestManager::Register(Quest* quest) {
  (void)resetHooked;
  QuestManager* self = Instance();
  if (!self || !quest) return;
  Entry* entry = self->Find(quest);
  // An entry with subscription 0 was unregistered and is revived below instead of being listed
  // twice.
  if (entry && entry->subscription != 0) return;
  // The quest may outlive the manager, so its handler holds a Ref it can test instead of a bare
  // pointer.
  engine::Ref<QuestManager> manager(self);
  const int id = quest->OnChangeState.Add([manager](Quest& q, Quest::STATE s) {
    if (manager) manager->OnStateChanged(q, s);
  });
  // The handler is already in place, so a quest that achieves itself inside BeginTracking is
  // heard.
  if (quest->State() == Quest::STATE::TRACKING) quest->BeginTracking();
  if (entry)
    entry->subscription = id;
  else
    self->quests_.push_back({quest, id});
}

void QuestManager::Unregister(Quest* quest) {
  QuestManager* self = Instance();
  if (!self || !quest) return;
  Entry* entry = self->Find(quest);
  if (!entry || entry->subscription == 0) return;
  quest->OnChangeState.Remove(entry->subscription);
  entry->subscription = 0;
  // An achieved quest had its tracking ended in OnStateChanged, so only one still tracking is
  // ended here.
  if (quest->State() == Quest::STATE::TRACKING) quest->EndTracking();
}

Quest* QuestManager::GetQuestWithID(std::string_view id) {
  for (Quest* q : Quests())
    if (q->ID() == id) return q;
  return nullptr;
}

std::vector<Quest*> QuestManager::Quests() {
  std::vector<Quest*> out;
  if (QuestManager* self = Instance())
    for (const Entry& e : self->quests_)
      if (e.quest) out.push_back(e.quest.get());
  return out;
}

int QuestManager::CountIn(Quest::STATE state) const {
  int n = 0;
  for (const Entry& e : quests_) n += e.quest && e.quest->State() == state;
  return n;
}

int QuestManager::AchievedCount() {
  QuestManager* self = Instance();
  return self ? self->CountIn(Quest::STATE::ACHIEVED) : 0;
}

int QuestManager::RewardedCount() {
  QuestManager* self = Instance();
  return self ? self->CountIn(Quest::STATE::REWARDED) : 0;
}

void QuestManager::ResetQuest() {
  QuestManager* self = Instance();
  if (!self) return;
  // Destroyed at once, so the old object is gone before its replacement is created.
  if (engine::GameObject* old = self->questObj.get()) engine::Object::DestroyImmediate(old);
  self->questObj = engine::GameObject::Create("Quest", self->gameObject());
}

void QuestManager::ShowNotifiactionBanner(Quest* quest) {
  if (QuestManager* self = Instance()) self->Queue(quest);
}

bool QuestManager::GainRewardItem(Quest* quest) {
  if (!quest) return false;
  Wallet::Gain(quest->RewardItemName(), quest->RewardCount());
  return Wallet::Save();
}

void QuestManager::OnStateChanged(Quest& quest, Quest::STATE state) {
  switch (state) {
    case Quest::STATE::REWARDED:
      GainRewardItem(&quest);
      break;
    case Quest::STATE::ACHIEVED:
      quest.EndTracking();
      Queue(&quest);
      break;
    case Quest::STATE::TRACKING:
      break;
  }
}

void QuestManager::Queue(Quest* quest) {
  // Added before the routine starts, because the routine runs at once to its first wait and would
  // end on an empty queue.
  displayQueue.push_back(quest);
  // The flag alone could stay set if the routine was stopped with the component.
  if (!notifier_.IsRunning()) notifier_ = StartRoutine(CoNotify());
}

engine::Routine QuestManager::CoNotify() {
  isDisplayingBanner = true;
  while (!displayQueue.empty()) {
    // A quest can die while it waits its turn; the Ref then tests false and its banner is skipped.
    // Quests queued during a banner are picked up by this same loop.
    engine::Ref<Quest> quest = displayQueue.front();
    displayQueue.pop_front();
    if (OnAchievedQuest && quest) co_await OnAchievedQuest(*quest);
  }
  isDisplayingBanner = false;
}

}  // namespace Hollyfen
