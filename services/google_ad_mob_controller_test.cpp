/*
 * Drives GoogleAdMobController one frame at a time against AdsStandIn, whose scripts decide how a
 * load or show ends, and checks what comes out. Two kinds of record are read:
 * AdsStandIn::Journal() holds the calls the network received, in order, while the fixture's
 * `lines` and `events` hold what the driver logged, with game times, and what it reported. A
 * network answer reaches the driver in a later frame, so checks on an answer come after Frame(). A
 * script has to be in place before the load it is for. StartedDriver() already runs the first
 * loads, while MakeDriver() leaves those frames to the test.
 */
#include "services/google_ad_mob_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/time.h"
#include "sdk/ads_stand_in.h"
#include "sdk/banner_view.h"
#include "sdk/interstitial_ad.h"
#include "sdk/rewarded_ad.h"
#include "services/ads_test_fixture.h"

namespace {

using sdk::AdKind;
using sdk::AdsStandIn;
using sdk::LoadOutcome;
using AdEvent = GoogleAdMobController::AdEvent;
using Strings = std::vector<std::string>;

class DriverTest : public ads_testing::AdsTest {
 protected:
  // The game time of each journalled line that starts with `prefix`.
  std::vector<double> TimesOf(std::string_view prefix) const {
    std::vector<double> out;
    for (const Line& l : lines)
      if (l.text.starts_with(prefix)) out.push_back(l.time);
    return out;
  }
  // From each failure to the request after it.
  std::vector<double> Gaps(std::string_view failure, std::string_view request) const {
    // upper_bound takes the first request strictly later than the failure, which relies on the
    // lines being in time order. Failures at 1 and 4 with requests at 0, 3 and 8 give gaps of 2
    // and 4. A failure with no later request adds nothing, so comparing the whole vector checks
    // the number of retries as well as the waits.
    std::vector<double> fails = TimesOf(failure), asks = TimesOf(request), gaps;
    for (double f : fails) {
      auto next = std::upper_bound(asks.begin(), asks.end(), f);
      if (next != asks.end()) gaps.push_back(*next - f);
    }
    return gaps;
  }
  // Matches the whole call, unlike the prefixes above, so the unit and the text after it must be
  // given too.
  static int Count(const Strings& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Frames until the journal shows `call` `times` times (at most `limit` frames).
  void RunUntil(const std::string& call, int times, int limit = 2000) {
    // The count is tested before each frame, so nothing runs if the calls are already there, and
    // the loop ends with the request just made and its answer still to come; callers add a Frame()
    // for that. Reaching `limit` is silent, and the expectations that follow have to catch it. The
    // longest use waits 2+4+8+16+32+64+64+64 = 254 s, about 1016 frames at four a second.
    for (int i = 0; i < limit && Count(AdsStandIn::Journal(), call) < times; ++i) Frame();
  }
};

TEST_F(DriverTest, OnceTheNetworkHasStartedTheThreeAdvertsAreAskedForInOrder) {
  GoogleAdMobController* d = MakeDriver();
  Frame();  // starts
  EXPECT_EQ(AdsStandIn::Journal(), (Strings{"SetiOSAppPauseOnBackground true",
                                            "SetRequestConfiguration tagForChildDirectedTreatment=-1", "Initialize"}));
  EXPECT_TRUE(lines.empty());  // the completion has not come yet
  Frame();  // the completion, handed over to this frame
  // Skips the three start-up calls checked above, which leaves what the completion set off.
  EXPECT_EQ(CallsSince(3), (Strings{"Load Interstitial inter-unit (kw)", "Load Rewarded reward-unit (kw)",
                                    "Load Banner banner-unit (kw)"}));
  Frame();  // the three answers
  EXPECT_EQ(LinesStartingWith(""),
            (Strings{"Initialization complete.", "Requesting Interstitial ad.", "Requesting Rewarded ad.",
                     "Requesting Banner ad.", "Interstitial ad loaded.", "Rewarded ad loaded.", "Banner ad loaded.",
                     "Banner ad recorded an impression."}));
  EXPECT_TRUE(d->interstitialAd && d->rewardedAd && d->bannerView);
}

TEST_F(DriverTest, FailedInterstitialLoadsWaitFrom2UpTo64SecondsAndOneSuccessStartsAgainAt2) {
  // One outcome per load, in order: loads 1 to 8 fail, 9 fills and 10 comes back empty. Eight
  // failures are enough to see the doubling reach 64 at the sixth and stay there for the seventh
  // and eighth.
  std::vector<LoadOutcome> script(8, LoadOutcome::Failed("no fill"));
  script.push_back(LoadOutcome::Filled());
  script.push_back(LoadOutcome::Empty());
  AdsStandIn::ScriptLoads(AdKind::Interstitial, script);
  GoogleAdMobController* d = StartedDriver();
  RunUntil("Load Interstitial inter-unit (kw)", 9);
  Frame();
  ASSERT_TRUE(d->interstitialAd && d->interstitialAd->CanShowAd());
  // The fill has to clear the counter, otherwise the wait after the next failure would go on from
  // 64 s.
  EXPECT_EQ(d->interstitialRetryAttempt, 0);
  EXPECT_EQ(Gaps("Interstitial ad failed to load", "Requesting Interstitial ad."),
            (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));

  // Shown and closed: the next load comes back empty, and the wait starts again at 2 s.
  d->ShowInterstitialAd(nullptr, nullptr);
  AdsStandIn::FinishShownAd(false);
  Frame(2);
  // The full stop matters: it picks out the line for an empty answer, while the lines of the eight
  // errors go on differently and match only the shorter prefix used above.
  EXPECT_EQ(LinesStartingWith("Interstitial ad failed to load.").size(), 1u);
  // Load 11 is the retry: 8 errors, 1 fill and 1 empty answer come before it.
  RunUntil("Load Interstitial inter-unit (kw)", 11);
  EXPECT_EQ(Gaps("Interstitial ad failed to load.", "Requesting Interstitial ad."), std::vector<double>{2});
  // One "ad_google_inter_load_fail" per error, none for the empty answer.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const AdEvent& e) { return e.name == "ad_google_inter_load_fail"; }), 8);
}

TEST_F(DriverTest, AFailedBannerIsAskedForAgainEvery15SecondsUntilAdsAreBoughtOff) {
  AdsStandIn::ScriptLoads(AdKind::Banner, {LoadOutcome::Failed("b1"), LoadOutcome::Failed("b2")});
  // MakeDriver() rather than StartedDriver(), so that the failure counter is attached before the
  // first banner load fails in the third frame.
  GoogleAdMobController* d = MakeDriver();
  int failures = 0;
  d->OnAdFailedToLoadEvent.Add([&] { ++failures; });
  Frame(3);
  RunUntil("Load Banner banner-unit (kw)", 2);
  Frame();
  EXPECT_EQ(failures, 2);
  BuyAdFree();
  // Sixty frames make 15 s at four a second, and one more leaves room for the retry to come due.
  // The purchase above falls while that retry is waiting.
  Frame(15 * 4 + 1);
  // The second gap is there although no load follows it, because the request line is logged before
  // the "adfree" check stops the request.
  EXPECT_EQ(Gaps("Banner ad failed to load with error: ", "Requesting Banner ad."), (std::vector<double>{15, 15}));
  EXPECT_EQ(LinesStartingWith("Banner ad failed to load with error: "),
            (Strings{"Banner ad failed to load with error: b1", "Banner ad failed to load with error: b2"}));
  // With "adfree" the third request stops before the network is asked.
  EXPECT_EQ(Count(AdsStandIn::Journal(), "Load Banner banner-unit (kw)"), 2);
  EXPECT_EQ(LinesStartingWith("Requesting Banner ad.").size(), 3u);
  EXPECT_EQ(d->bannerHeight, 0);
}

TEST_F(DriverTest, TheInterstitialIsReportedClosedBeforeTheNetworkIsAskedToShowIt) {
  GoogleAdMobController* d = StartedDriver();
  Strings order;
  // Looks in the journal at the moment the callback runs. A check made once ShowInterstitialAd has
  // returned could not tell before from after.
  auto journalled = [] {
    const Strings& j = AdsStandIn::Journal();
    return std::find(j.begin(), j.end(), "Show Interstitial") != j.end();
  };
  d->ShowInterstitialAd([&] { order.push_back("shown"); },
                        [&](bool shown) { order.push_back(std::string(shown ? "true" : "false") +
                                                          (journalled() ? " after" : " before") + " the show"); });
  // No frame has passed: the closed answer comes inside the call, while the shown callback waits
  // for the network's report.
  EXPECT_EQ(order, Strings{"true before the show"});
  EXPECT_TRUE(journalled());
  Frame();  // the network says it opened
  EXPECT_EQ(order, (Strings{"true before the show", "shown"}));

  // While it is on screen there is nothing to show, and no load either: its close starts one.
  const size_t before = AdsStandIn::Journal().size();
  d->ShowInterstitialAd(nullptr, [&](bool shown) { order.push_back(shown ? "true" : "false"); });
  EXPECT_EQ(order.back(), "false");
  EXPECT_EQ(CallsSince(before), Strings{});
  EXPECT_EQ(LinesStartingWith("Interstitial ad is not ready yet.").size(), 1u);
  AdsStandIn::FinishShownAd(false);
  Frame();
  // The closed advert is released before its successor is asked for, and the refused show in
  // between has left no call of its own.
  EXPECT_EQ(CallsSince(before), (Strings{"Destroy Interstitial", "Load Interstitial inter-unit (kw)"}));
}

// A video pays only when the network reports the reward earned; every outcome answers once.
TEST_F(DriverTest, TheRewardedVideoAnswersTrueOnlyWhenWatchedToTheEnd) {
  struct Row {
    const char* name;
    bool loaded;
    const char* showFailure;
    bool watchedToEnd;
    std::vector<bool> answers;
  };
  const Row rows[] = {
      {"watched to the end", true, nullptr, true, {true}},
      {"closed early", true, nullptr, false, {false}},
      {"failed to show", true, "busy", false, {false}},
      {"none loaded", false, nullptr, false, {false}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Rebuilds the fixture by hand so that the scripts, journal and driver of one row do not reach
    // the next. The calls stay paired: the first TearDown() here answers the framework's SetUp(),
    // and the framework's TearDown() answers the last SetUp() here.
    TearDown();
    SetUp();
    if (!r.loaded) AdsStandIn::ScriptLoads(AdKind::Rewarded, {LoadOutcome::Failed("no fill")});
    if (r.showFailure) AdsStandIn::ScriptShowFailure(AdKind::Rewarded, r.showFailure);
    GoogleAdMobController* d = StartedDriver();
    int closes = 0;
    d->OnAdClosedEvent.Add([&] { ++closes; });
    std::vector<bool> answers;
    d->ShowRewardedAd([&](bool paid) { answers.push_back(paid); });
    if (!r.loaded) {
      EXPECT_EQ(answers, r.answers);  // at once
    }
    Frame();
    AdsStandIn::FinishShownAd(r.watchedToEnd);
    // The extra frames give a second answer time to turn up; `answers` is compared whole, so a
    // repeat would fail the row.
    Frame(3);
    EXPECT_EQ(answers, r.answers);
    // Only a video that reached the screen can close: "failed to show" is loaded but has a show
    // failure, so it expects 0, while "closed early" expects 1.
    EXPECT_EQ(closes, r.loaded && !r.showFailure ? 1 : 0);
  }
}

TEST_F(DriverTest, EveryAdEventCarriesItsParametersWithTheirTypes) {
  Data::Root* root = LoadSampleData(2, 5);
  ASSERT_TRUE(root);
  // Counted from zero this is 1 * 5 + 2 = 7, the value in `current` below.
  root->currentLevel = root->packages[1]->levels[2].get();  // the 8th level
  AdsStandIn::ScriptLoads(AdKind::Interstitial, {LoadOutcome::Failed("inter no fill")});
  AdsStandIn::ScriptLoads(AdKind::Rewarded, {LoadOutcome::Failed("reward no fill")});
  GoogleAdMobController* d = StartedDriver();
  Frame(8);  // the interstitial's retry after 2 s
  EXPECT_FALSE(d->isVideoAdmobReady());
  Frame();

  d->ShowInterstitialAd(nullptr, nullptr);
  AdsStandIn::ClickShownAd();
  AdsStandIn::FinishShownAd(false);
  Frame(2);  // closed, and the next one loaded
  // Scripted only now: set earlier, the failure would fall on the first show, which has to succeed
  // for the displayed and clicked events.
  AdsStandIn::ScriptShowFailure(AdKind::Interstitial, "busy");
  d->ShowInterstitialAd(nullptr, nullptr);
  Frame();
  d->ShowRewardedAd(nullptr);
  AdsStandIn::ClickShownAd();
  AdsStandIn::FinishShownAd(true);
  Frame(2);
  AdsStandIn::ScriptShowFailure(AdKind::Rewarded, "busy");
  d->ShowRewardedAd(nullptr);
  Frame();
  // With no level chosen the display events carry -1.
  root->currentLevel = nullptr;
  Frame();
  d->ShowInterstitialAd(nullptr, nullptr);
  Frame();

  using P = AdEvent::Parameter;
  const P inter{"adUnitId", std::string("inter-unit")}, reward{"adUnitId", std::string("reward-unit")};
  // `stored` and `current` differ, so an event that takes its level from the wrong place fails.
  // Interstitial display and impression events follow currentLevel, 7 and later -1; the load,
  // click and failure events and the rewarded ones keep 1 even while the current level is 7.
  const P stored{"level", 1}, current{"level", 7}, none{"level", -1};
  EXPECT_EQ(events, (std::vector<AdEvent>{
                        {"ad_google_inter_load_fail", {stored, {"errorInfo", std::string("inter no fill")}, inter}},
                        {"ad_google_rewarded_load_fail", {stored, {"errorInfo", std::string("reward no fill")}, reward}},
                        {"ad_google_inter_diplayed", {current, inter}},
                        {"ad_google_inter_recorded", {current, inter}},
                        {"ad_google_inter_clicked", {stored, inter}},
                        {"ad_google_inter_display_fail", {stored, {"errorInfo", std::string("busy")}, inter}},
                        {"ad_google_rewarded_diplayed", {stored, reward}},
                        {"ad_google_rewarded_clicked", {stored, reward}},
                        {"ad_google_rewarded_display_fail", {stored, reward}},
                        {"ad_google_inter_diplayed", {none, inter}},
                        {"ad_google_inter_recorded", {none, inter}},
                    }));
}

TEST_F(DriverTest, NetworkEventsFromItsThreadRunOnTheMainThreadInTheNextFrame) {
  GoogleAdMobController* d = MakeDriver();
  Frame(2);  // started; the loads are asked for in the second frame
  std::vector<std::thread::id> threads;
  int loadedInFrame = -1;
  GoogleAdMobController::OnBannerLoaded.Add([&] {
    threads.push_back(std::this_thread::get_id());
    loadedInFrame = engine::Time::frameCount();
  });
  const int requestFrame = engine::Time::frameCount();
  AdsStandIn::Drain();  // the network answers on its own thread
  EXPECT_TRUE(threads.empty());
  EXPECT_EQ(d->bannerHeight, 0);
  // The network has already answered in Drain(), so this one frame only has to hand over what was
  // waiting.
  Step(1, kFrame);
  EXPECT_EQ(threads, std::vector<std::thread::id>{mainThread});
  EXPECT_EQ(loadedInFrame, requestFrame + 1);
}

// A retry that comes due after another load succeeded leaves the loaded advert alone, and questions
// while a load runs start no second one.
TEST_F(DriverTest, APendingRetryNeverThrowsAwayALoadedAdvert) {
  AdsStandIn::ScriptLoads(AdKind::Interstitial, {LoadOutcome::Failed("no fill")});
  GoogleAdMobController* d = StartedDriver();
  ASSERT_TRUE(d->interstitialRetryPending());
  EXPECT_FALSE(d->isInterstitialAdReady());  // starts a load now, in place of the retry
  EXPECT_FALSE(d->isInterstitialAdReady());
  EXPECT_FALSE(d->interstitialRetryPending());
  Frame();
  // Holding a shared_ptr keeps this advert's memory in use, so the equality check below cannot be
  // met by a new advert at the same address.
  const std::shared_ptr<sdk::InterstitialAd> loaded = d->interstitialAd;
  ASSERT_TRUE(loaded && loaded->CanShowAd());
  Frame(4 * 4);  // past the retry's 2 s
  EXPECT_TRUE(d->isInterstitialAdReady());
  EXPECT_EQ(d->interstitialAd, loaded);
  // Two loads in all: the one that failed and the one the first question started. A retry that
  // still went off would make it three.
  EXPECT_EQ(Count(AdsStandIn::Journal(), "Load Interstitial inter-unit (kw)"), 2);
  EXPECT_EQ(Count(AdsStandIn::Journal(), "Destroy Interstitial"), 0);
}

TEST_F(DriverTest, ASecondDriverDestroysItsOwnObjectAndTheFirstStays) {
  GoogleAdMobController* first = MakeDriver();
  engine::GameObject* second = engine::GameObject::Create("Another");
  second->AddComponent<GoogleAdMobController>();
  Frame(3);
  EXPECT_EQ(GoogleAdMobController::instance.get(), first);
  // The whole game object goes, not just the component, and the single Initialize below shows that
  // the network was not started twice.
  EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
  EXPECT_EQ(Count(AdsStandIn::Journal(), "Initialize"), 1);
  EXPECT_TRUE(first->gameObject()->keepAlive());
}

}  // namespace
