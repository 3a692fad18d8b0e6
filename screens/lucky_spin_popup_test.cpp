// The lucky spin: the weight row chosen at opening, the draw table and the first spin ever, the
// wheel's landing, what each prize pays with and without its video (and nothing twice), the next spin
// time with its reminder and countdown, a waiting video that shortens the wait, and the "RewardAds"
// events of each way through.
#include "screens/lucky_spin_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "screens/countdown.h"
#include "screens/reward_test_fixture.h"

namespace screens_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr const char* kSpin = "LuckySpinPopup";
constexpr const char* kKey = LuckySpinPopupHandler::kRewardTimeKey;

class LuckySpinPopupTest : public RewardTest {
 protected:
  LuckySpinPopupHandler* Spin() { return Handler<LuckySpinPopupHandler>(kSpin); }
  float Angle() { return Spin()->wheel->transform().localEulerAngles().z; }
  static bool Shown(const std::string& name) {
    engine::GameObject* go = Find(kSpin, name);
    return go && go->activeInHierarchy();
  }
  static std::string Stored() { return engine::PlayerPrefs::GetString(kKey, "<none>"); }
  static std::string Format(engine::DateTime t) { return t.ToString(LuckySpinPopupHandler::kTimeForm); }
  // The time to the stored next spin, as a countdown shows it.
  static std::string Left() {
    return Countdown::Text(*engine::DateTime::ParseExact(Stored(), LuckySpinPopupHandler::kTimeForm) - Now());
  }
  static void SetCoins(int coins) {
    if (coins > Coins())
      Hollyfen::Wallet::Gain("coin", coins - Coins());
    else
      Hollyfen::Wallet::Use("coin", Coins() - coins);
  }
  // A spin was claimed before, so the draw is random.
  static void ClaimedBefore() { engine::PlayerPrefs::SetString(kKey, "NONE"); }

  // Draws `segment` on Stop and waits until its Claim button shows.
  void SpinTo(int segment) {
    int before = 0;
    for (int i = 0; i < segment; ++i) before += Spin()->probabilities[i];
    DrawAlways(before);
    Tap(kSpin, "btn_stop");
    AdFrames(60);
    ASSERT_EQ(Spin()->mForceReward, segment);
    ASSERT_TRUE(Shown("btn_claim"));
  }
  // Frames until the next spin time is stored after a payment.
  void UntilSpinTimeStored() {
    const std::string before = Stored();
    for (int i = 0; i < 40 && Stored() == before; ++i) AdFrames(1);
  }
};

TEST_F(LuckySpinPopupTest, TheWeightRowIsChosenByTheCoinsHeldWhenThePopupOpens) {
  for (const auto& [coins, row] : {std::pair{99, 0}, std::pair{100, 1}}) {
    SCOPED_TRACE(coins);
    SetCoins(coins);
    Open(kSpin);
    EXPECT_EQ(Spin()->probabilities, Spin()->probByCoin[row]);
    Hollyfen::Wallet::Gain("coin", 500);  // later coins change nothing until the next opening
    EXPECT_EQ(Spin()->probabilities, Spin()->probByCoin[row]);
    Tap(kSpin, "btn_close");
    AdFrames(10);
  }
  for (const auto& row : Spin()->probByCoin) EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 32);
}

TEST_F(LuckySpinPopupTest, DrawValuesFallIntoTheSegmentsByTheirWeights) {
  SetCoins(50);
  Open(kSpin);
  std::vector<int> segments;
  for (int draw = 0; draw < 32; ++draw) segments.push_back(Spin()->GetRandomElement(draw));
  EXPECT_THAT(segments, ElementsAreArray({0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4,
                                          4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7}));
}

// Without any prize claimed before, the draw is 0 whatever the random source gives; with one, it is not.
TEST_F(LuckySpinPopupTest, TheFirstSpinEverWinsSegmentZero) {
  for (const bool claimedBefore : {false, true}) {
    SCOPED_TRACE(claimedBefore);
    if (claimedBefore) ClaimedBefore();
    Open(kSpin);
    DrawAlways(31);
    Tap(kSpin, "btn_stop");
    EXPECT_EQ(Spin()->mForceReward, claimedBefore ? 7 : 0);
    AdFrames(60);
    Tap(kSpin, "btn_close");  // pays the prize and closes
    AdFrames(40);
    ASSERT_FALSE(Scene::IsPopupOpen(kSpin));
    engine::PlayerPrefs::DeleteKey(kKey);
  }
}

// The wheel turns one to two whole turns forward and rests exactly on the drawn segment; the close
// button is off while it slows down.
TEST_F(LuckySpinPopupTest, TheWheelTurnsForwardAndRestsExactlyOnTheDrawnSegment) {
  struct Row {
    float from;
    int segment;
    float turned;
  };
  ClaimedBefore();
  for (const Row& r : {Row{350, 0, 370}, Row{10, 0, 710}, Row{200, 2, 610}}) {
    SCOPED_TRACE(r.from);
    Open(kSpin);
    Spin()->tweener.Kill();
    Spin()->wheel->transform().SetLocalEulerAngles({0, 0, r.from});
    int before = 0;
    for (int i = 0; i < r.segment; ++i) before += Spin()->probabilities[i];
    DrawAlways(before);
    Tap(kSpin, "btn_stop");
    EXPECT_FALSE(Spin()->closeCollider->enabled());
    EXPECT_FALSE(Shown("btn_stop"));
    float turned = 0, last = r.from;
    for (int i = 0; i < 60 && !Spin()->isRewardAniStarted; ++i) {
      AdFrames(1);
      const float step = std::fmod(Angle() - last + 360.0f, 360.0f);
      EXPECT_LT(step, 180.0f);  // always forward
      turned += step;
      last = Angle();
    }
    EXPECT_TRUE(Spin()->isRewardAniStarted);
    EXPECT_NEAR(turned, r.turned, 0.05f);
    const float off = std::fmod(Angle() - r.segment * 45.0f + 360.0f, 360.0f);
    EXPECT_NEAR(std::min(off, 360 - off), 0, 0.01f);
    EXPECT_TRUE(Spin()->closeCollider->enabled());
    EXPECT_EQ(LuckySpinPopupHandler::TotalRotation(r.from, r.segment * 45.0f), r.turned);
    Tap(kSpin, "btn_close");
    AdFrames(40);
    ClaimedBefore();
  }
}

// What each prize pays: the video multiplies it where the segment allows and only when watched; a
// video not watched to the end pays the plain prize and closes; Close pays an unpaid prize and closes.
// A second claim or close pays nothing more.
TEST_F(LuckySpinPopupTest, EachPrizePaysOnceWithItsMultiplierOnlyForAWatchedVideo) {
  enum class Way { Claim, Watched, Cancelled, Close };
  struct Row {
    int segment;
    bool online;  // a video can play when the prize shows
    Way way;
    const char* claimLabel;
    const char* item;
    int paid;
    bool closes;
  };
  const Row rows[] = {
      {6, true, Way::Watched, "x 4", "coin", 40, false},   {1, true, Way::Watched, "x 2", "fire", 2, false},
      {2, true, Way::Cancelled, "x 2", "coin", 25, true},  {3, false, Way::Claim, "Claim", "lightning", 1, false},
      {0, true, Way::Claim, "Claim", "coin", 100, false},  {4, true, Way::Claim, "Claim", "coin", 50, false},
      {7, true, Way::Close, "x 2", "rainbow", 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.segment);
    ClaimedBefore();
    sdk::Reachability::SetReachable(r.online);
    Open(kSpin);
    SpinTo(r.segment);
    EXPECT_EQ(Text(kSpin, "btn_claim/label"), r.claimLabel);
    EXPECT_EQ(Find(kSpin, "btn_claim/videoIcon")->activeSelf(), std::string(r.claimLabel) != "Claim");
    const int before = Hollyfen::Wallet::GetItemCount(r.item);
    if (r.way == Way::Close) {
      Tap(kSpin, "btn_close");
    } else {
      Tap(kSpin, "btn_claim");
    }
    if (r.way == Way::Watched || r.way == Way::Cancelled) {
      EXPECT_TRUE(Scene::IsLocked());
      AnswerVideo(r.way == Way::Watched);
      EXPECT_FALSE(Scene::IsLocked());
    }
    EXPECT_EQ(Hollyfen::Wallet::GetItemCount(r.item) - before, r.paid);
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    if (r.way == Way::Watched) {
      EXPECT_EQ(Text(kSpin, "itemCount"), std::to_string(r.paid));
    }

    if (!r.closes) {
      Tap(kSpin, "btn_claim");
      Tap(kSpin, "btn_close");  // within the paid prize's 2.5 s: pays nothing, closes nothing
    }
    AdFrames(40);
    EXPECT_EQ(Hollyfen::Wallet::GetItemCount(r.item) - before, r.paid);
    EXPECT_EQ(Scene::IsPopupOpen(kSpin), !r.closes);
    if (!r.closes) {
      Tap(kSpin, "btn_close");
      AdFrames(10);
    }
    sdk::Reachability::SetReachable(true);
  }
}

// After a payment the next spin is 12 hours away: stored, reminded, and counted down with its hours,
// minutes and seconds; the waiting view offers the video while one can play, else OK.
TEST_F(LuckySpinPopupTest, APaymentStoresTheNextSpinIn12HoursAndCountsDownToIt) {
  Open(kSpin);
  SpinTo(0);
  Tap(kSpin, "btn_claim");
  UntilSpinTimeStored();
  const std::string next = Format(Now().AddHours(12));
  EXPECT_EQ(Stored(), next);
  EXPECT_THAT(spinAlarms, ElementsAre(next));
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  // Stored to the second, counted down from the clock's own time.
  EXPECT_EQ(Text(kSpin, "timerText"), Left());
  EXPECT_THAT(Left(), ::testing::StartsWith("1"));  // 12:00:00 or 11:59:59
  AdFrames(10);
  EXPECT_EQ(Text(kSpin, "timerText"), Left());
  EXPECT_EQ(Text(kSpin, "timerText2"), Left());
  EXPECT_THAT(Left(), ::testing::StartsWith("11:59:5"));
  EXPECT_TRUE(Shown("againText"));
  EXPECT_TRUE(Shown("btn_watch"));
  EXPECT_FALSE(Shown("btn_ok"));
  EXPECT_FALSE(Shown("btn_claim"));
  EXPECT_FALSE(Shown("rewardRoot"));

  // Opened again later, it waits at once; without network OK stands in for the video.
  Tap(kSpin, "btn_close");
  AdFrames(10);
  sdk::Reachability::SetReachable(false);
  Open(kSpin);
  EXPECT_FALSE(Shown("btn_stop"));
  EXPECT_FALSE(Shown("btn_watch"));
  EXPECT_TRUE(Shown("btn_ok"));
  EXPECT_EQ(RewardEvents().back(), "LuckySpin4Hour Hide");
  Tap(kSpin, "btn_ok");
  AdFrames(10);
  EXPECT_FALSE(Scene::IsPopupOpen(kSpin));

  // Once the time has come, the countdown's end makes the wheel ready.
  sdk::Reachability::SetReachable(true);
  SetNow(engine::DateTime::ParseExact(next, LuckySpinPopupHandler::kTimeForm)->AddSeconds(-2));
  Open(kSpin);
  EXPECT_FALSE(Shown("btn_stop"));
  AdFrames(30);
  EXPECT_TRUE(Shown("btn_stop"));
  EXPECT_FALSE(Shown("againText"));
  EXPECT_EQ(Stored(), "NONE");
}

// A watched waiting video takes 6 hours off: with 5 left the wheel is ready at once (and the reminder
// sees no spin time), with 8 left 2 remain and the time and its reminder move 6 hours earlier.
TEST_F(LuckySpinPopupTest, AWatchedWaitingVideoTakesSixHoursOffTheWait) {
  struct Row {
    int hoursLeft;
    bool ready;
  };
  for (const Row& r : {Row{5, true}, Row{8, false}}) {
    SCOPED_TRACE(r.hoursLeft);
    spinAlarms.clear();
    const engine::DateTime due = Now().AddHours(r.hoursLeft);
    engine::PlayerPrefs::SetString(kKey, Format(due));
    Open(kSpin);
    ASSERT_TRUE(Shown("btn_watch"));
    Tap(kSpin, "btn_watch");
    AnswerVideo(true);
    const std::string moved = r.ready ? "NONE" : Format(due.AddHours(-6));
    EXPECT_EQ(Stored(), moved);
    EXPECT_THAT(spinAlarms, ElementsAre(moved));
    EXPECT_EQ(Shown("btn_stop"), r.ready);
    EXPECT_EQ(Shown("againText"), !r.ready);
    if (!r.ready) {
      EXPECT_EQ(Text(kSpin, "timerText"), Left());
      EXPECT_THAT(Left(), ::testing::AnyOf("02:00:00", ::testing::StartsWith("01:59:5")));
    }
    Tap(kSpin, "btn_close");
    AdFrames(10);
  }
}

// The events of each way through a prize.
TEST_F(LuckySpinPopupTest, APrizeLogsItsVideoOfferAndWhatBecameOfIt) {
  enum class Then { Watch, Cancel, OfflineClaim, Nothing };
  struct Row {
    const char* name;
    int segment;
    bool online;  // when the prize shows
    Then then;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows = {
      {"watched", 6, true, Then::Watch,
       {"LuckySpinX2 Show", "LuckySpinX2 Impression", "LuckySpinX2 Receive", "LuckySpin4Hour Show"}},
      {"cancelled", 6, true, Then::Cancel,
       {"LuckySpinX2 Show", "LuckySpinX2 Impression", "LuckySpinX2 Cancel", "LuckySpin4Hour Show"}},
      {"offline at the claim", 6, true, Then::OfflineClaim, {"LuckySpinX2 Show", "LuckySpinX2 Fail", "LuckySpinX2 Fail"}},
      {"no video at the prize", 6, false, Then::Nothing, {"LuckySpinX2 Hide"}},
      {"segment 4", 4, true, Then::Nothing, {"LuckySpinX2 Show"}},
      {"segment 0", 0, true, Then::Nothing, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClaimedBefore();
    sdk::Reachability::SetReachable(r.online);
    sdk::AnalyticsService::Current().ClearEvents();
    Open(kSpin);
    SpinTo(r.segment);
    if (r.then == Then::Watch || r.then == Then::Cancel) {
      Tap(kSpin, "btn_claim");
      AnswerVideo(r.then == Then::Watch);
      UntilSpinTimeStored();
    } else if (r.then == Then::OfflineClaim) {
      sdk::Reachability::SetReachable(false);
      const int coins = Coins();
      Tap(kSpin, "btn_claim");
      CloseAlert();
      Tap(kSpin, "btn_claim");  // the player may press again
      CloseAlert();
      EXPECT_EQ(Coins(), coins);
      EXPECT_EQ(Text(kSpin, "btn_claim/label"), "x 4");
      EXPECT_FALSE(Scene::IsLocked());
    }
    EXPECT_THAT(RewardEvents(), ElementsAreArray(r.events));
    if (Scene::IsPopupOpen(kSpin)) Tap(kSpin, "btn_close");
    AdFrames(40);
    sdk::Reachability::SetReachable(true);
    sdk::AnalyticsService::Current().ClearEvents();
  }
}

// The events of the waiting view's video, and what a video not watched or no network leaves.
TEST_F(LuckySpinPopupTest, TheWaitingVideoLogsItsWayAndOnlyAWatchedOneMovesTheTime) {
  enum class Then { Watch, Cancel, Offline };
  struct Row {
    const char* name;
    Then then;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows = {
      {"watched", Then::Watch, {"LuckySpin4Hour Show", "LuckySpin4Hour Impression", "LuckySpin4Hour Receive"}},
      {"cancelled", Then::Cancel, {"LuckySpin4Hour Show", "LuckySpin4Hour Impression", "LuckySpin4Hour Cancel"}},
      {"offline", Then::Offline, {"LuckySpin4Hour Show", "LuckySpin4Hour Fail"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string due = Format(Now().AddHours(10));
    engine::PlayerPrefs::SetString(kKey, due);
    Open(kSpin);
    if (r.then == Then::Offline) sdk::Reachability::SetReachable(false);
    Tap(kSpin, "btn_watch");
    if (r.then == Then::Offline)
      CloseAlert();
    else
      AnswerVideo(r.then == Then::Watch);
    EXPECT_THAT(RewardEvents(), ElementsAreArray(r.events));
    const engine::DateTime dueTime = *engine::DateTime::ParseExact(due, LuckySpinPopupHandler::kTimeForm);
    EXPECT_EQ(Stored(), r.then == Then::Watch ? Format(dueTime.AddHours(-6)) : due);
    EXPECT_FALSE(Scene::IsLocked());
    Tap(kSpin, "btn_close");
    AdFrames(10);
    sdk::Reachability::SetReachable(true);
    sdk::AnalyticsService::Current().ClearEvents();
  }
}

}  // namespace
}  // namespace screens_testing
