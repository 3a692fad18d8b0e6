// The daily reward: what the calendar shows at opening, what a claim pays and stores (and that the
// day and its coins are stored in one save, so a run killed at any point keeps both or neither), that
// the popup cannot be left before the claim, and the calendar's rule of one day per calendar day.
#include "screens/daily_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/reward_test_fixture.h"

namespace screens_testing {
namespace {

using ::testing::ElementsAre;
using engine::DateTime;
using engine::PlayerPrefs;

constexpr const char* kDaily = "DailyPopup";

class DailyPopupTest : public RewardTest {
 protected:
  DailyPopupHandler* Daily() { return Handler<DailyPopupHandler>(kDaily); }
  // Each cell's look: which of its views show ("item day list" ...), and its scale.
  std::vector<std::string> Looks() {
    std::vector<std::string> out;
    for (const engine::Ref<DailyItem>& ref : Daily()->daily) {
      const DailyItem& cell = *ref;
      std::string look;
      const std::pair<const char*, const engine::Ref<engine::GameObject>*> views[] = {
          {"item", &cell.item},         {"day", &cell.day},       {"today", &cell.today},
          {"check", &cell.checkIcon},   {"curtain", &cell.curtain}, {"box", &cell.rewardBox},
          {"list", &cell.rewardList}};
      for (const auto& [name, view] : views)
        if ((*view)->activeSelf()) look += std::string(look.empty() ? "" : " ") + name;
      if (cell.transform().localScale().x > 1) look += " x1.1";
      out.push_back(look);
    }
    return out;
  }
  void Claim() {
    Tap(kDaily, "btn_claim");
    AdFrames(25);  // the coins have flown, the popup has closed itself
  }
};

TEST_F(DailyPopupTest, TheFirstOpeningShowsDayOneAsTodayAndStoresNothingUntilTheClaim) {
  Open(kDaily);
  EXPECT_EQ(Daily()->today, 0);
  EXPECT_THAT(Looks(), ElementsAre("item today list x1.1", "item day list", "day box", "day box", "day box", "day box",
                                   "day box"));
  EXPECT_EQ(Text(kDaily, "coincount"), "300");
  EXPECT_FALSE(PlayerPrefs::HasKey(DailyPopupHandler::kRewardKey));
  EXPECT_FALSE(PlayerPrefs::HasKey(DailyPopupHandler::kRewardTimeKey));

  const std::string claimedAt = Now().ToString(DailyPopupHandler::kTimeForm);
  Tap(kDaily, "btn_claim");
  EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardKey), "1,0,0,0,0,0,0");
  EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardTimeKey), claimedAt);
  EXPECT_EQ(Coins(), 320);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_TRUE(Daily()->daily[0]->checkIcon->activeSelf());
  EXPECT_TRUE(Daily()->daily[0]->curtain->activeSelf());
}

TEST_F(DailyPopupTest, EachCellLooksByItsDistanceFromToday) {
  PlayerPrefs::SetString(DailyPopupHandler::kRewardKey, "1,1,1,0,0,0,0");
  Open(kDaily);
  EXPECT_EQ(Daily()->today, 3);
  EXPECT_THAT(Looks(), ElementsAre("item day check curtain list", "item day check curtain list",
                                   "item day check curtain list", "item today list x1.1", "item day list", "day box",
                                   "day box"));
}

// Day 2 pays 30 coins and a fire booster, saved with the wallet; the popup closes itself afterwards.
TEST_F(DailyPopupTest, DayTwoPaysThirtyCoinsAndAFireAndSavesTheWallet) {
  PlayerPrefs::SetString(DailyPopupHandler::kRewardKey, "1,0,0,0,0,0,0");
  PlayerPrefs::SetString(DailyPopupHandler::kRewardTimeKey, "2024/03/04 09:00:00");
  Open(kDaily);
  Claim();
  EXPECT_EQ(PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 330, "fire", 2, "lightning", 1, "rainbow", 1, "beam", 1])");
  EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardKey), "1,1,0,0,0,0,0");
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_FALSE(Scene::IsPopupOpen(kDaily));
  EXPECT_THAT(results, ElementsAre("DailyPopup none"));
}

// Before the claim neither the close button nor the back key leaves the popup; the claim flies the
// coins to the counter, counts it up, and closes the popup.
TEST_F(DailyPopupTest, ThePopupIsLeftOnlyByClaiming) {
  Open(kDaily);
  EXPECT_FALSE(Find(kDaily, "btn_close")->activeSelf());
  Tap(kDaily, "btn_close");
  Scene::FindPopup(kDaily)->SendMessage("OnEscape");  // the back key
  AdFrames(10);
  EXPECT_TRUE(Scene::IsPopupOpen(kDaily));
  Tap(kDaily, "btn_claim");
  Tap(kDaily, "btn_claim");  // one claim however many taps
  EXPECT_EQ(Coins(), 320);
  int coinsFlying = 0;
  for (int i = 0; i < 30 && Scene::IsPopupOpen(kDaily); ++i) {
    AdFrames(1);
    coinsFlying = std::max(coinsFlying, ActiveCoins(kDaily));
  }
  EXPECT_EQ(coinsFlying, 5);
  EXPECT_FALSE(Scene::IsPopupOpen(kDaily));
  EXPECT_EQ(Text(kDaily, "coincount"), "320");
  EXPECT_EQ(Coins(), 320);
}

// The calendar's rule of the map: one day per calendar day, missed days do not matter, and after the
// seventh day the calendar is done.
TEST_F(DailyPopupTest, ADayIsDueOncePerCalendarDayUntilAllSevenAreTaken) {
  struct Row {
    const char* name;
    const char* flags;  // nullptr: never stored
    const char* takenAt;
    DateTime now;
    bool due;
  };
  const Row rows[] = {
      {"never opened", nullptr, nullptr, DateTime(2024, 3, 5, 10, 0, 0), true},
      {"taken today", "1,0,0,0,0,0,0", "2024/03/05 08:00:00", DateTime(2024, 3, 5, 23, 0, 0), false},
      {"23:59 then 00:01", "1,0,0,0,0,0,0", "2024/03/04 23:59:00", DateTime(2024, 3, 5, 0, 1, 0), true},
      {"Monday then Friday", "1,0,0,0,0,0,0", "2024/03/04 10:00:00", DateTime(2024, 3, 8, 10, 0, 0), true},
      {"all seven taken", "1,1,1,1,1,1,1", "2024/03/01 10:00:00", DateTime(2024, 3, 5, 10, 0, 0), false},
      {"damaged flags", "1,1", "2024/03/01 10:00:00", DateTime(2024, 3, 5, 10, 0, 0), true},
      {"damaged time", "1,0,0,0,0,0,0", "yesterday", DateTime(2024, 3, 5, 10, 0, 0), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PlayerPrefs::DeleteKey(DailyPopupHandler::kRewardKey);
    PlayerPrefs::DeleteKey(DailyPopupHandler::kRewardTimeKey);
    if (r.flags) PlayerPrefs::SetString(DailyPopupHandler::kRewardKey, r.flags);
    if (r.takenAt) PlayerPrefs::SetString(DailyPopupHandler::kRewardTimeKey, r.takenAt);
    SetNow(r.now);
    EXPECT_EQ(DailyPopupHandler::IsRewardDue(), r.due);
  }
}

// Monday's claim, then Friday: the next day of the cycle (day 2), not day 1 again; a damaged record
// goes on from its first missing day.
TEST_F(DailyPopupTest, AReturningPlayerGetsTheNextDayOfTheCycle) {
  struct Row {
    const char* flags;
    int today;
    const char* after;
  };
  for (const Row& r : {Row{"1,0,0,0,0,0,0", 1, "1,1,0,0,0,0,0"}, Row{"1,1", 2, "1,1,1,0,0,0,0"}}) {
    SCOPED_TRACE(r.flags);
    PlayerPrefs::SetString(DailyPopupHandler::kRewardKey, r.flags);
    PlayerPrefs::SetString(DailyPopupHandler::kRewardTimeKey, "2024/03/04 10:00:00");
    SetNow(DateTime(2024, 3, 8, 10, 0, 0));
    Open(kDaily);
    EXPECT_EQ(Daily()->today, r.today);
    Claim();
    EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardKey), r.after);
    EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardTimeKey), "2024/03/08 10:00:00");
  }
}

// A run killed with the popup open before the claim loses nothing: the day is still to be claimed. A
// run killed right after the claim comes back with both the day and its coins.
TEST_F(DailyPopupTest, AKilledRunKeepsTheDayAndItsCoinsTogether) {
  for (const bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "killed after the claim" : "killed before the claim");
    Open(kDaily);
    if (claimed) Tap(kDaily, "btn_claim");
    NextRun(false);
    const std::string wallet = PlayerPrefs::GetString("wallet_inventory");
    if (claimed) {
      EXPECT_EQ(PlayerPrefs::GetString(DailyPopupHandler::kRewardKey), "1,0,0,0,0,0,0");
      EXPECT_THAT(wallet, ::testing::StartsWith(R"(["coin", 320,)"));
      EXPECT_FALSE(DailyPopupHandler::IsRewardDue());
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(DailyPopupHandler::kRewardKey));
      EXPECT_FALSE(PlayerPrefs::HasKey(DailyPopupHandler::kRewardTimeKey));
      EXPECT_THAT(wallet, ::testing::Not(::testing::HasSubstr(R"("coin", 320)")));
      EXPECT_TRUE(DailyPopupHandler::IsRewardDue());
      EXPECT_EQ(DailyPopupHandler::ReadFlags()[0], "0");
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace screens_testing
