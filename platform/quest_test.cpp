/*
 * Drives small quests through a manager and a wallet and checks order, timing, storage and pay.
 * Quests, banners and listeners all write to one journal through a global pointer, each note
 * stamped with its frame, so a single comparison shows both what happened and when. Set-up points
 * the journal at the fixture's list before anything is created, and tear-down clears the pointer
 * before the base class cleans up.
 */
#include "platform/quest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "platform/coinwarden_context.h"
#include "platform/platform_test_fixture.h"
#include "platform/quest_manager.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using STATE = Quest::STATE;

std::vector<std::string>* gJournal = nullptr;

// A note reads like "begin q1 @0". With no journal set, it is dropped.
void Note(const std::string& what) {
  if (gJournal) gJournal->push_back(what + " @" + std::to_string(engine::Time::frameCount()));
}

// Achieved once `done` is set; pays 50 coins.
class CollectQuest : public Quest {
 public:
  CollectQuest(std::string id, bool done) : id_(std::move(id)), done_(done) {}
  int32_t GroupIndex() const override { return 0; }
  int32_t Index() const override { return 0; }
  std::string Title() const override { return "Collect"; }
  std::string Description() const override { return "Collect bubbles"; }
  std::string RewardItemName() const override { return "coin"; }
  int32_t RewardCount() const override { return 50; }
  std::string ID() const override { return id_; }
  bool IsAchieved() const override { return done_; }
  void BeginTracking() override { Note("begin " + id_); }
  void EndTracking() override { Note("end " + id_); }

 private:
  std::string id_;
  bool done_;
};

// A notification that stays up for two frames.
engine::Routine CoBanner(std::string id) {
  Note("banner " + id);
  // A banner begun in frame 0 notes its end in frame 2.
  co_await engine::WaitFrames{2};
  Note("banner gone " + id);
}

class QuestTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    gJournal = &journal;
    quiet_ = std::make_unique<engine::LogCapture>();
    Boot();
  }
  void TearDown() override {
    // Cleared first, so a note made during the base tear-down cannot reach the journal.
    gJournal = nullptr;
    quiet_.reset();
    PlatformTest::TearDown();
  }
  // The wallet with 100 coins to start, and a manager whose notifications are banners.
  void Boot() {
    engine::Resources::RegisterTemplate("Module", [](GameObject& root) {
      root.AddComponent<CoinwardenContext>()->inventoryItems = {{"coin", "Coin", 100, true, false}};
    });
    GameObject::Instantiate("Module");
    GameObject::Create("Quests")->AddComponent<QuestManager>();
    QuestManager::OnAchievedQuest = [](Quest& q) { return CoBanner(q.ID()); };
  }
  CollectQuest* AddQuest(const std::string& id, bool done = false) {
    // The quest is enabled and registered before this returns, so its "begin" note precedes
    // whatever the test does next.
    return GameObject::Create(id)->AddComponent<CollectQuest>(id, done);
  }
  // Added after the manager's own handler, so this note follows the manager's "end" and "banner"
  // notes for the same step.
  void Listen(Quest* q) {
    q->OnChangeState.Add([](Quest& quest, STATE s) { Note(quest.ID() + " -> " + Quest::StateName(s)); });
  }

  std::vector<std::string> journal;
  std::unique_ptr<engine::LogCapture> quiet_;
};

TEST_F(QuestTest, StateOnlyMovesForwardWithOneEventPerStepAndOneNotification) {
  CollectQuest* q = AddQuest("q1");
  Listen(q);
  // Only the first call advances the state; the repeat and the step back are ignored.
  for (STATE s : {STATE::ACHIEVED, STATE::ACHIEVED, STATE::TRACKING}) q->SetState(s);
  // Three frames outlast the two-frame banner, so its end is noted before the reward step.
  Step(3);
  q->SetState(STATE::REWARDED);
  q->SetState(STATE::ACHIEVED);
  Step(3);
  // One "banner" and one "-> ACHIEVED" show that the repeated call raised nothing. The banner
  // precedes the listener's note because its routine starts inside the manager's handler.
  EXPECT_EQ(journal, (std::vector<std::string>{"begin q1 @0", "end q1 @0", "banner q1 @0", "q1 -> ACHIEVED @0",
                                               "banner gone q1 @2", "q1 -> REWARDED @3"}));
  EXPECT_EQ(PlayerPrefs::GetInt("HF_QUEST_q1", -1), 2);
  // 100 coins at the start plus a single reward of 50.
  EXPECT_EQ(Wallet::GetItemCount("coin"), 150);
  EXPECT_EQ(QuestManager::RewardedCount(), 1);
  // Counts go by the current state, so a rewarded quest no longer counts as achieved.
  EXPECT_EQ(QuestManager::AchievedCount(), 0);
}

TEST_F(QuestTest, AQuestEnabledWhileItsConditionHoldsIsStoredAchievedWithoutANotification) {
  // OnEnable stores ACHIEVED before it registers the quest, so the manager finds nothing to track.
  CollectQuest* q = AddQuest("q2", true);
  Step(5);
  EXPECT_TRUE(journal.empty());  // neither tracked nor announced
  EXPECT_EQ(q->State(), STATE::ACHIEVED);
  EXPECT_EQ(QuestManager::GetQuestWithID("q2"), q);
  EXPECT_EQ(QuestManager::AchievedCount(), 1);
  NextRun(false);  // stored for good, not only buffered
  EXPECT_EQ(PlayerPrefs::GetInt("HF_QUEST_q2", -1), 1);
}

TEST_F(QuestTest, TheRewardIsSavedWithTheStateThatRecordsItSoAKillLosesNeither) {
  CollectQuest* q = AddQuest("q3");
  q->SetState(STATE::ACHIEVED);
  q->SetState(STATE::REWARDED);
  // The test saves nothing itself, so what survives was written by SetState and its handlers.
  NextRun(false);
  EXPECT_EQ(PlayerPrefs::GetInt("HF_QUEST_q3", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetString(WalletInstance::recordKey), "[\"coin\", 150]");
}

TEST_F(QuestTest, RegisteringTwiceSubscribesOnceAndAnUnregisteredQuestCanComeBack) {
  CollectQuest* q = AddQuest("q4");
  // The quest registered when it was enabled, so this call finds a live subscription and returns.
  QuestManager::Register(q);
  EXPECT_EQ(q->OnChangeState.size(), 1u);
  EXPECT_EQ(QuestManager::Quests().size(), 1u);

  QuestManager::Unregister(q);
  EXPECT_EQ(q->OnChangeState.size(), 0u);
  EXPECT_EQ(QuestManager::Quests().size(), 1u);  // still listed and counted
  // Switching the component off and on runs OnEnable, which calls Register.
  q->SetEnabled(false);
  q->SetEnabled(true);  // registers again and is heard again
  EXPECT_EQ(q->OnChangeState.size(), 1u);
  q->SetState(STATE::ACHIEVED);
  // The first pair comes from enabling and Unregister, the second from enabling again and the
  // achievement. The extra Register call adds no "begin".
  EXPECT_EQ(journal, (std::vector<std::string>{"begin q4 @0", "end q4 @0", "begin q4 @0", "end q4 @0",
                                               "banner q4 @0"}));
  EXPECT_EQ(QuestManager::Quests().size(), 1u);
}

TEST_F(QuestTest, NotificationsShowOneAfterAnotherAndWithoutAMakerAreDropped) {
  CollectQuest* a = AddQuest("a");
  CollectQuest* b = AddQuest("b");
  // Drops the two "begin" notes, leaving only what the achievements cause.
  journal.clear();
  a->SetState(STATE::ACHIEVED);
  // The notifier is busy with the first banner, so this quest is only queued: its tracking ends in
  // frame 0, its banner waits until frame 2.
  b->SetState(STATE::ACHIEVED);
  QuestManager* manager = QuestManager::Instance();
  EXPECT_TRUE(manager->isDisplayingBanner);
  // Covers both banners, frames 0 to 2 and 2 to 4.
  Step(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"end a @0", "banner a @0", "end b @0", "banner gone a @2",
                                               "banner b @2", "banner gone b @4"}));
  EXPECT_FALSE(manager->isDisplayingBanner);

  QuestManager::OnAchievedQuest = nullptr;
  journal.clear();
  AddQuest("c")->SetState(STATE::ACHIEVED);
  // With no maker the routine has nothing to wait for, so it empties the queue and lowers the flag
  // within SetState.
  EXPECT_FALSE(manager->isDisplayingBanner);
  EXPECT_TRUE(manager->displayQueue.empty());

  // The first call has no old object to destroy; the second replaces the one made here.
  QuestManager::ResetQuest();
  GameObject* first = manager->questObj.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Quest");
  EXPECT_EQ(first->parent(), manager->gameObject());
  QuestManager::ResetQuest();
  EXPECT_EQ(manager->gameObject()->childCount(), 1);  // the first one went at once
}

}  // namespace
}  // namespace Hollyfen
