// The level-clear popup: the cleared-level count, the box's fill and payout, the box paid once on
// entry and not closable until claimed, its tripling video, the video-offer gate, the 25-coin video,
// the quest note, the coin flight's timing and the having-fun question.
#include "screens/clear_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/level.h"
#include "data/package.h"
#include "data/user_data.h"
#include "data/weekend_quests.h"
#include "engine/player_prefs.h"
#include "engine/render/animator.h"
#include "puzzle/i_weekend_quest_event.h"
#include "puzzle/quest_helper.h"
#include "puzzle/score_info.h"
#include "scene/director.h"
#include "scene/sprite_progress_bar.h"
#include "sdk/ads_stand_in.h"
#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kPopup = ClearPopupHandler::kName;

class FakeQuest : public IWeekendQuestEvent {
 public:
  bool IsShowWeekendQuest() override { return show; }
  const Data::WeekendQuests* GetEvent() override { return &event; }
  bool HasReward() override { return reward; }
  int GetQuestNumber() override { return stage; }
  int GetCollectCount() override { return collected; }

  bool show = true, reward = false;
  int stage = 0, collected = 0;
  Data::WeekendQuests event;
};

class ClearPopupTest : public PopupTest {
 protected:
  static constexpr float kStep = 1.0f / 32;  // exact in binary

  void SetUp() override {
    PopupTest::SetUp();
    data = LoadSampleData(3, 20);
    Director::clearCount = 0;
    SetCoins(100);
    results.clear();
  }
  void TearDown() override {
    QuestHelper::ResetForTests();
    PopupTest::TearDown();
  }

  // The first `n` levels cleared (their packages unlocked) and the rest locked, as the play screen
  // leaves them when the n-th is cleared.
  void ClearLevels(int n) {
    int k = 0;
    for (auto& package : data->packages) {
      package->record().locked = k > 0 && k >= n;
      for (auto& l : package->levels) {
        l->record().isClear = k < n;
        l->record().locked = k > n;
        l->record().isGainReward = false;
        l->record().bestScore = k < n ? 1000 : 0;
        ++k;
      }
    }
  }
  // Opens the popup for the 0-based level `number`, cleared with that score and stars.
  void OpenClear(int number, bool firstClear, bool edit = false, int score = 1234, int stars = 3) {
    auto info = std::make_shared<ScoreInfo>();
    info->score = score;
    info->star = stars;
    Scene::QueuePopup(kPopup, std::vector<std::any>{&Level(number), info, firstClear, edit},
                      [this](const std::any& result) {
                        const auto* type = std::any_cast<ClearType>(&result);
                        results.push_back(type ? static_cast<int>(*type) : -1);
                      });
    Settle();
  }
  std::vector<int> results;  // the ClearType each closed popup gave
  static constexpr int kNext = static_cast<int>(ClearType::Next);
  Data::Level& Level(int number) {
    return *data->packages[static_cast<size_t>(number / 20)]->levels[static_cast<size_t>(number % 20)];
  }
  ClearPopupHandler* Handler() const { return Scene::FindPopup(kPopup)->GetComponent<ClearPopupHandler>(); }
  float Bar() const { return Handler()->progress->Percent(); }
  std::string Chest() const {
    return Handler()->rewardbox->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      sdk::AdsStandIn::Drain();
      Step(1, kStep);
    }
  }
  Strings Offers() const {
    Strings out;
    for (const char* b : {"btnNext", "btnNext2", "btnReward", "btnClaim", "btnClaim2", "btnDoubleReward"})
      if (Shown(kPopup, b)) out.push_back(b);
    return out;
  }
  int Count(const std::string& clip) const {
    const Strings s = Sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), clip));
  }
  void FinishVideo(bool watched) {
    Frame();
    ASSERT_TRUE(sdk::AdsStandIn::ShownAd());
    sdk::AdsStandIn::FinishShownAd(watched);
    Frame();
  }
};

TEST_F(ClearPopupTest, TheCountTheFillAndThePayoutOfTheBox) {
  ClearLevels(0);
  data->packages[0]->record().locked = false;
  EXPECT_EQ(ClearPopupHandler::GetClearLevelCount(*data), 0);
  // A cleared package counts all its levels, a partly cleared one its cleared ones; a locked package
  // ends the count even when later ones hold cleared levels.
  data->packages[0]->record().isClear = true;
  data->packages[1]->record().locked = false;
  for (int i : {20, 22, 25}) Level(i).record().isClear = true;
  Level(45).record().isClear = true;
  EXPECT_EQ(ClearPopupHandler::GetClearLevelCount(*data), 23);
  data->packages[2]->record().locked = false;
  EXPECT_EQ(ClearPopupHandler::GetClearLevelCount(*data), 24);

  const std::vector<std::pair<int, float>> fill{{0, 100},  {1, 25},   {2, 50},   {3, 75},   {4, 100}, {5, 12.5f},
                                                {6, 25},   {11, 87.5f}, {12, 100}, {13, 12.5f}, {19, 87.5f},
                                                {20, 100}, {27, 87.5f}, {28, 100}, {36, 100}, {40, 50}};
  for (const auto& [n, percent] : fill) EXPECT_FLOAT_EQ(ClearPopupHandler::BoxProgress(n), percent) << "n " << n;
  const std::vector<std::pair<int, int>> coins{{4, 5}, {12, 7}, {20, 10}, {28, 12}, {36, 15}, {44, 15}};
  for (const auto& [n, paid] : coins) EXPECT_EQ(ClearPopupHandler::BoxCoins(n), paid) << "n " << n;
}

// The fourth level cleared first: 5 coins paid and saved with the level's mark at once; the popup
// stays until the chest is claimed; the coins fly 0.1 s apart; a later clear pays nothing again.
TEST_F(ClearPopupTest, AFullBoxIsPaidOnceOnEntryAndThePopupWaitsForTheClaim) {
  ClearLevels(4);
  OpenClear(3, true);
  EXPECT_EQ(Coins(), 105);
  EXPECT_NE(engine::PlayerPrefs::GetString(*Level(3).key).find(R"("isGainReward":true)"), std::string::npos);
  EXPECT_FLOAT_EQ(Bar(), 75);
  EXPECT_EQ(Text(kPopup, "levelNumber"), "Level 4");
  EXPECT_EQ(Text(kPopup, "score"), "1,234");
  EXPECT_FALSE(Handler()->isCloseable);
  BackKey();
  Tap(kPopup, "btnNext");
  Tap(kPopup, "btn_close");
  Settle();
  EXPECT_TRUE(Scene::IsPopupOpen(kPopup));

  Seconds(2.0f);  // three stars, the best badge and the bar
  EXPECT_EQ(Count("clear_star1") + Count("clear_star2") + Count("clear_star3"), 3);
  EXPECT_EQ(Count("clear_highscore"), 1);
  EXPECT_TRUE(Shown(kPopup, "best"));
  EXPECT_FLOAT_EQ(Bar(), 0);  // full: shown empty again
  EXPECT_EQ(Chest(), "open");
  Seconds(1.5f);
  EXPECT_EQ(Text(kPopup, "rewardCoinText"), "+5");
  EXPECT_TRUE(Shown(kPopup, "top"));
  EXPECT_EQ(Offers(), (Strings{"btnNext", "btnClaim2"}));  // level 4: no doubling offered

  Tap(kPopup, "btnClaim2");
  std::vector<float> coinTimes;
  for (float t = 0; t < 3.0f; t += kStep) {
    const int before = Count("common_getcoin");
    Step(1, kStep);
    if (Count("common_getcoin") > before) coinTimes.push_back(t);
    if (!Handler()->isCloseable) BackKey();  // ignored while the coins fly
  }
  ASSERT_EQ(coinTimes.size(), 5u);
  for (size_t i = 1; i < coinTimes.size(); ++i) EXPECT_NEAR(coinTimes[i] - coinTimes[i - 1], 0.1f, kStep);
  EXPECT_TRUE(Scene::IsPopupOpen(kPopup));
  EXPECT_TRUE(Handler()->isCloseable);
  EXPECT_EQ(Chest(), "idle");
  EXPECT_EQ(Offers(), Strings{"btnNext"});
  EXPECT_EQ(Text(kPopup, "coinText"), "105");
  EXPECT_EQ(Coins(), 105);
  Tap(kPopup, "btnNext");
  Settle();
  EXPECT_EQ(results, std::vector<int>{kNext});

  // Replayed: nothing paid, the bar at the level's own fill, the chest shut; closable at once.
  OpenClear(3, false);
  Seconds(3.0f);
  EXPECT_EQ(Coins(), 105);
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(Chest(), "idle");
  EXPECT_TRUE(Handler()->isCloseable);
  BackKey();
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen(kPopup));
}

TEST_F(ClearPopupTest, TheBarStartsAtTheFillBeforeThisClearAndAPlayTestPaysNothing) {
  ClearLevels(13);
  OpenClear(12, true);
  EXPECT_FLOAT_EQ(Bar(), 0);  // P(12) is full and shows as empty
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Bar(), 12.5f);
  EXPECT_TRUE(Handler()->isCloseable);

  Restart();
  data = LoadSampleData(3, 20);
  SetCoins(100);
  ClearLevels(4);
  OpenClear(3, true, /*edit=*/true);
  Seconds(3.0f);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Chest(), "idle");
  EXPECT_TRUE(Handler()->isCloseable);
  EXPECT_FALSE(Level(3).record().isGainReward);
}

// The 20th level as the 20th cleared: 10 coins, and with a video the offer to triple them.
TEST_F(ClearPopupTest, TheBoxDoublingVideoTriplesTheBoxOnlyWhenWatched) {
  struct Row {
    const char* what;
    bool network, watched;
    int coins;
    std::string amount;
    Strings states;
  };
  const Row rows[] = {
      {"watched", true, true, 130, "+30", {"Show", "Impression", "Receive"}},
      {"closed early", true, false, 110, "+10", {"Show", "Impression", "Cancel"}},
      {"no network", false, false, 110, "+10", {"Show", "Fail"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    data = LoadSampleData(3, 20);
    SetCoins(100);
    Director::clearCount = 0;
    ClearLevels(20);
    OpenClear(19, true);
    EXPECT_EQ(Coins(), 110);
    Seconds(4.5f);
    EXPECT_EQ(Offers(), (Strings{"btnNext", "btnClaim", "btnDoubleReward"}));
    sdk::Reachability::SetReachable(row.network);
    Tap(kPopup, "btnDoubleReward");
    if (row.network) FinishVideo(row.watched);
    EXPECT_EQ(Text(kPopup, "rewardCoinText"), row.amount);
    Tap(kPopup, "btnClaim");  // the flight has started: ignored
    Seconds(2.5f);
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(Coins(), row.coins);
    EXPECT_EQ(Count("common_getcoin"), 5);
    EXPECT_TRUE(Handler()->isCloseable);
    Strings expected;
    for (const std::string& s : row.states) expected.push_back("RewardAds(LevelClearBox, " + s + ")");
    EXPECT_EQ(Events(), expected);
  }
}

// The first clear of level 13 offers the 25-coin video; then every fourth popup that reaches the gate.
TEST_F(ClearPopupTest, TheVideoOfferComesOnLevelThirteenAndThenEveryFourthPopup) {
  ClearLevels(14);
  OpenClear(12, true);
  EXPECT_EQ(Director::clearCount, 4);
  EXPECT_EQ(Offers(), (Strings{"btnNext2", "btnReward"}));
  EXPECT_TRUE(Shown(kPopup, "top"));
  EXPECT_EQ(Events(), Strings{"RewardAds(ClearPopup, Show)"});
  std::vector<bool> offered;
  for (int i = 0; i < 8; ++i) {
    Handler()->OnClickNext();
    Settle();
    OpenClear(5, false);
    offered.push_back(Shown(kPopup, "btnReward"));
  }
  EXPECT_EQ(offered, (std::vector<bool>{false, false, false, true, false, false, false, true}));

  // Before the 13th level is cleared, and with no video to show.
  Handler()->OnClickNext();
  Settle();
  Level(12).record().isClear = false;
  Director::clearCount = 3;
  OpenClear(5, false);
  EXPECT_EQ(Director::clearCount, 3);
  EXPECT_EQ(Offers(), Strings{"btnNext"});
}

TEST_F(ClearPopupTest, TheTwentyFiveCoinVideoEndsThePopupWithNextWhateverItsOutcome) {
  struct Row {
    const char* what;
    bool network, watched;
    int coins;
    Strings states;
  };
  const Row rows[] = {
      {"watched", true, true, 125, {"Show", "Impression", "Receive"}},
      {"closed early", true, false, 100, {"Show", "Impression", "Cancel"}},
      {"no network", false, false, 100, {"Show", "Fail"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    data = LoadSampleData(3, 20);
    SetCoins(100);
    Director::clearCount = 3;
    ClearLevels(14);
    OpenClear(13, false);
    sdk::Reachability::SetReachable(row.network);
    Tap(kPopup, "btnReward");
    if (row.network) FinishVideo(row.watched);
    Seconds(3.0f);
    Settle();
    EXPECT_EQ(Coins(), row.coins);
    EXPECT_EQ(Count("common_getcoin"), row.watched ? 5 : 0);
    EXPECT_EQ(results, std::vector<int>{kNext});
    Strings expected;
    for (const std::string& s : row.states) expected.push_back("RewardAds(ClearPopup, " + s + ")");
    EXPECT_EQ(Events(), expected);
  }
}

TEST_F(ClearPopupTest, TheQuestNoteShowsTheStageProgressOrHides) {
  struct Row {
    const char* what;
    bool show, reward;
    int stage, collected;
    bool video;
    bool shown;
    std::string text;
    float y;
  };
  const Row rows[] = {
      {"no quest", false, false, 0, 0, false, false, "", 0},
      {"first stage", true, false, 0, 7, false, true, "7/30", -5.8f},
      {"third stage beside the video", true, false, 2, 12, true, true, "12/90", -6.9f},
      {"a finished stage to claim", true, true, 2, 0, false, true, "60/60", -5.8f},
      {"all stages done", true, false, 3, 0, false, false, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    data = LoadSampleData(3, 20);
    auto quest = std::make_unique<FakeQuest>();
    quest->show = row.show;
    quest->reward = row.reward;
    quest->stage = row.stage;
    quest->collected = row.collected;
    quest->event.collectBlocks.push_back({0, 1});  // green bubbles
    for (int q : {30, 60, 90}) quest->event.quests.push_back(Data::WeekendQuest{0, q, {}});
    QuestHelper::Install(std::move(quest));
    Director::clearCount = row.video ? 3 : 0;
    ClearLevels(14);
    OpenClear(13, false);
    EXPECT_EQ(Shown(kPopup, "questNoti"), row.shown);
    if (!row.shown) continue;
    EXPECT_EQ(Text(kPopup, "collectText"), row.text);
    EXPECT_FLOAT_EQ(Find(kPopup, "questNoti")->transform().localPosition().y, row.y);
  }
}

TEST_F(ClearPopupTest, TheHavingFunQuestionFollowsTheBoxOfLevelsTwelveAndTwentyEightOnly) {
  struct Row {
    int level;
    bool reviewed;
    bool asked;
  };
  // Each level cleared first as the cleared level that fills a box.
  for (const Row& row : {Row{11, false, true}, Row{27, false, true}, Row{27, true, false}, Row{19, false, false}}) {
    SCOPED_TRACE(row.level);
    Restart();
    data = LoadSampleData(3, 20);
    data->userdata->record().isOpendReview = row.reviewed;
    ClearLevels(row.level + 1);
    OpenClear(row.level, true, false, 10, 1);
    ASSERT_TRUE(Handler()->isBoxFull);
    Seconds(3.5f);
    Handler()->OnClickClaim();
    Seconds(3.0f);
    Settle();
    EXPECT_EQ(Scene::IsPopupOpen("HavingFunPopup"), row.asked);
    EXPECT_TRUE(Scene::IsPopupOpen(kPopup));
  }
}

}  // namespace
}  // namespace popup_testing
