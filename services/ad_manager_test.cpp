#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"
#include "platform/ads_service.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/module.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sdk/ads_stand_in.h"
#include "sdk/banner_view.h"
#include "sdk/dependency_check.h"
#include "sdk/interstitial_ad.h"
#include "sdk/reachability.h"
#include "services/ads_start.h"
#include "services/ads_test_fixture.h"
#include "services/reward_video_ad.h"

namespace {

using sdk::AdKind;
using sdk::AdsStandIn;
using sdk::LoadOutcome;
using Strings = std::vector<std::string>;
using W = InterstitialZone::WHEN;
using Type = AdManager::AdType;

class AdManagerTest : public ads_testing::AdsTest {
 protected:
  // The ad manager and a started driver with everything loaded; the zone list as given.
  AdManager* Ready(std::vector<InterstitialZone> zones) {
    heard.clear();
    manager = MakeAdManager();
    driver = StartedDriver();
    AdManager::Config()->zoneList = std::move(zones);
    manager->OnPrevShow.Add([this](Type t) { heard.push_back("prev " + Name(t)); });
    manager->OnShown.Add([this](Type t) { heard.push_back("shown " + Name(t)); });
    manager->OnClosed.Add([this](Type t) { heard.push_back("closed " + Name(t)); });
    return manager;
  }
  static std::string Name(Type t) { return t == Type::INTERSTITIAL ? "INTERSTITIAL" : t == Type::VIDEO ? "VIDEO" : "?"; }
  static float Now() { return engine::Time::realtimeSinceStartup(); }
  static int Count(const std::string& call) {
    const Strings& j = AdsStandIn::Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), call));
  }

  AdManager* manager = nullptr;
  GoogleAdMobController* driver = nullptr;
  Strings heard;
};

// The gate's questions in their order: bought-off ads, the one-time skip, the skip window, the zone
// and its direction, the interval (strictly), and a loaded advert.
TEST_F(AdManagerTest, TheGateAsksItsQuestionsInOrder) {
  struct Row {
    const char* name;
    std::vector<InterstitialZone> zones;
    std::function<void()> before;
    const char* zone;
    bool isEnter;
    bool answer;
    bool skipAfter;
  };
  const std::vector<InterstitialZone> clearOut{{"ClearPopup", W::OUT, 60}};
  const Row rows[] = {
      {"the first question of a run", clearOut, nullptr, "ClearPopup", false, true, false},
      {"adfree, with the one-time skip set", clearOut,
       [] {
         BuyAdFree();
         AdManager::SkipInterstitialOnce();
       },
       "ClearPopup", false, false, true},
      {"the one-time skip", clearOut, [] { AdManager::SkipInterstitialOnce(); }, "ClearPopup", false,
       false, false},
      {"a skip window open", clearOut, [] { AdManager::SkipInterstitial(30); }, "ClearPopup", false,
       false, false},
      {"a skip window over", clearOut, [this] {
         AdManager::SkipInterstitial(1);
         Frame(5);
       },
       "ClearPopup", false, true, false},
      {"no zone of that name", clearOut, nullptr, "FailPopup", false, false, false},
      {"the zone is for closing, asked on opening", clearOut, nullptr, "ClearPopup", true, false, false},
      {"the zone is for opening, asked on closing", {{"ClearPopup", W::IN, 0}}, nullptr, "ClearPopup", false, false,
       false},
      {"interval 0 in the second of the last close", {{"ClearPopup", W::OUT, 0}},
       [this] { manager->lastDisplayTime = Now(); }, "ClearPopup", false, false, false},
      {"interval 0 a frame later", {{"ClearPopup", W::OUT, 0}}, [this] {
         manager->lastDisplayTime = Now();
         Frame();
       },
       "ClearPopup", false, true, false},
      {"the interval not yet over", clearOut, [this] { manager->lastDisplayTime = Now() - 10; },
       "ClearPopup", false, false, false},
      {"only the first of two equal zones counts", {{"ClearPopup", W::OUT, 60}, {"ClearPopup", W::OUT, 0}},
       [this] { manager->lastDisplayTime = Now() - 10; }, "ClearPopup", false, false, false},
      {"no advert loaded", clearOut, [this] { driver->interstitialAd = nullptr; }, "ClearPopup",
       false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    Hollyfen::Debugger::SetEnableLocalLog(true);
    Ready(r.zones);
    if (r.before) r.before();
    lines.clear();
    EXPECT_EQ(AdManager::IsPossibleToShowInterstitial(r.zone, r.isEnter), r.answer);
    EXPECT_EQ(manager->skipInterstitial, r.skipAfter);
  }
  // The interval's log line says how long is left.
  EXPECT_EQ(LinesStartingWith("AdManager.IsIntervalPassed"), Strings{});
  TearDown();
  SetUp();
  Hollyfen::Debugger::SetEnableLocalLog(true);
  Ready({{"ClearPopup", W::OUT, 60}});
  manager->lastDisplayTime = Now() - 10;
  EXPECT_FALSE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
  EXPECT_EQ(LinesStartingWith("AdManager.IsIntervalPassed"),
            Strings{"AdManager.IsIntervalPassed fail. ClearPopup Wait for more 50 seconds"});
}

// Without a loaded advert the gate says no and asks for one; once it has come the answer is yes.
TEST_F(AdManagerTest, AGateQuestionWithoutAnAdvertStartsALoad) {
  AdsStandIn::ScriptLoads(AdKind::Interstitial, {LoadOutcome::Failed("no fill")});
  Ready({{"ClearPopup", W::OUT, 60}});
  ASSERT_FALSE(driver->interstitialAd);
  EXPECT_FALSE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
  EXPECT_EQ(Count("Load Interstitial inter-unit (kw)"), 2);
  Frame();
  EXPECT_TRUE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
}

// The caller hears back before ShowInterstitial returns, with the counters already moved on.
TEST_F(AdManagerTest, ShowInterstitialAnswersOnceBeforeItReturns) {
  EnterScreen();
  Ready({{"ClearPopup", W::OUT, 60}});
  Strings answers;
  AdManager::ShowInterstitial("ClearPopup", true, [&](bool shown) { answers.push_back(shown ? "true" : "false"); });
  EXPECT_EQ(answers, Strings{"false"});  // refused: no zone for opening
  EXPECT_EQ(manager->ImpressionCount(), 0);
  EXPECT_TRUE(heard.empty());

  const float at = Now();
  AdManager::ShowInterstitial("ClearPopup", false, [&](bool shown) {
    answers.push_back(std::string(shown ? "true" : "false") + (Scene::IsLocked() ? " locked" : " unlocked"));
  });
  EXPECT_EQ(answers, (Strings{"false", "true unlocked"}));
  EXPECT_EQ(manager->ImpressionCount(), 1);
  EXPECT_EQ(manager->LastDisplayTime(), at);
  EXPECT_EQ(heard, (Strings{"prev INTERSTITIAL", "closed INTERSTITIAL"}));
  EXPECT_EQ(AdsStandIn::Journal().back(), "Show Interstitial");
  Frame();  // the network says it opened
  EXPECT_EQ(heard.back(), "shown INTERSTITIAL");
  // The interval counts from the hand-over.
  EXPECT_FALSE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
}

// An advert that cannot be handed over after all answers false and counts nothing.
TEST_F(AdManagerTest, AFailedHandOverAnswersFalseAndCountsNothing) {
  EnterScreen();
  Ready({{"ClearPopup", W::OUT, 0}});
  manager->OnPrevShow.Add([this](Type) { driver->interstitialAd->Destroy(); });
  std::vector<bool> answers;
  AdManager::ShowInterstitial("ClearPopup", false, [&](bool shown) { answers.push_back(shown); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(manager->ImpressionCount(), 0);
  EXPECT_EQ(manager->LastDisplayTime(), -1000);
  EXPECT_EQ(heard, Strings{"prev INTERSTITIAL"});
  EXPECT_FALSE(Scene::IsLocked());
}

TEST_F(AdManagerTest, WithoutAVideoShowVideoAnswersFalseAtOnceWithoutLocking) {
  EnterScreen();
  AdsStandIn::ScriptLoads(AdKind::Rewarded, {LoadOutcome::Failed("no fill"), LoadOutcome::Failed("no fill")});
  Ready({});
  bool lockedMeanwhile = false;
  std::vector<bool> answers;
  RewardVideoAd::ShowVideo([&](bool paid) {
    answers.push_back(paid);
    lockedMeanwhile = Scene::IsLocked();
  });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(lockedMeanwhile);
  EXPECT_EQ(AdsStandIn::Journal().back(), "Show Banner");  // the banner comes back all the same
  EXPECT_EQ(manager->ImpressionCount(), 0);
  EXPECT_TRUE(heard.empty());
}

// A video keeps the scene locked until it closes; then the scene is free, interstitials wait 10 s, the
// banner is back, and the video is counted. It pays only when watched to the end.
TEST_F(AdManagerTest, AVideoLocksUntilItClosesAndPaysOnlyWhenWatchedToTheEnd) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    TearDown();
    SetUp();
    EnterScreen();
    Ready({{"ClearPopup", W::OUT, 0}});
    std::vector<bool> answers;
    EXPECT_TRUE(RewardVideoAd::IsPossibleToShowVideo());
    RewardVideoAd::ShowVideo([&](bool paid) { answers.push_back(paid); });
    EXPECT_TRUE(Scene::IsLocked());
    EXPECT_TRUE(answers.empty());
    const size_t before = AdsStandIn::Journal().size();
    Frame();
    AdsStandIn::FinishShownAd(watched);
    Frame();
    const float closedAt = Now();
    EXPECT_EQ(answers, std::vector<bool>{watched});
    EXPECT_FALSE(Scene::IsLocked());
    EXPECT_EQ(heard, (Strings{"prev VIDEO", "closed VIDEO"}));
    EXPECT_EQ(manager->ImpressionCount(), 1);
    EXPECT_EQ(manager->LastDisplayTime(), closedAt);
    EXPECT_EQ(CallsSince(before), (Strings{"Show Banner", "Show Banner", "Load Rewarded reward-unit (kw)"}));
    // 10 s without interstitials, even for a zone without an interval.
    Frame(39);
    EXPECT_FALSE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
    Frame(2);
    EXPECT_TRUE(AdManager::IsPossibleToShowInterstitial("ClearPopup", false));
  }
}

TEST_F(AdManagerTest, WithoutNetworkNoVideoIsOfferedAndNoneIsAskedFor) {
  AdsStandIn::ScriptLoads(AdKind::Rewarded, {LoadOutcome::Failed("no fill")});
  Ready({});
  const size_t before = AdsStandIn::Journal().size();
  sdk::Reachability::SetReachable(false);
  EXPECT_FALSE(RewardVideoAd::IsPossibleToShowVideo());
  EXPECT_EQ(CallsSince(before), Strings{});
  sdk::Reachability::SetReachable(true);
  EXPECT_FALSE(RewardVideoAd::IsPossibleToShowVideo());
  EXPECT_EQ(CallsSince(before), Strings{"Load Rewarded reward-unit (kw)"});
  Frame();
  EXPECT_TRUE(RewardVideoAd::IsPossibleToShowVideo());
}

// The banner's height is known once it has loaded, in whole pixels, and counts as none with "adfree",
// which also keeps it hidden.
TEST_F(AdManagerTest, TheBannerHeightIsZeroUntilItLoadsAndWithAdFree) {
  AdsStandIn::SetBannerHeightInPixels(96.7f);
  manager = MakeAdManager();
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);  // no driver yet
  driver = MakeDriver();
  Frame(2);
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);  // asked for, not loaded
  Frame();
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 96);
  EXPECT_EQ(Hollyfen::AdsService::GetBannerHeightInPixel(), 0);  // no provider in this test

  BuyAdFree();
  EXPECT_EQ(AdManager::GetBannerHeightInPixel(), 0);
  engine::LogCapture logs;
  const size_t before = AdsStandIn::Journal().size();
  AdManager::Stop();
  AdManager::ShowBanner();
  AdManager::BannerReload();
  EXPECT_EQ(CallsSince(before), Strings{"Hide Banner"});
  EXPECT_EQ(logs.Messages(engine::LogType::Error), Strings{"HideBanner"});
  EXPECT_FALSE(AdsStandIn::CurrentBanner()->visible());
}

// Installed as the game does it, the ad manager joins the module object through the platform's slot
// and answers the layers below and the screen manager's gate.
TEST_F(AdManagerTest, TheAdsLayerJoinsTheModuleObjectAndAnswersTheLayersBelow) {
  Hollyfen::RegisterModuleContextTemplate();
  sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  InstallAdsServices();
  Hollyfen::Platform::Init();
  engine::GameObject* module = Hollyfen::Platform::Holder();
  ASSERT_NE(module, nullptr);
  ASSERT_NE(module->GetComponent<AdManager>(), nullptr);
  EXPECT_EQ(Hollyfen::Context::AdManager.get(), module->GetComponent<AdManager>());
  ASSERT_NE(GoogleAdMobController::instance.get(), nullptr);
  EXPECT_EQ(GoogleAdMobController::instance->BannerAdUnitId, "standin-banner");
  EXPECT_FALSE(AdManager::Config()->zoneList.empty());  // the built-in list
  Frame(3);
  EXPECT_EQ(Hollyfen::AdsService::GetBannerHeightInPixel(), 96);  // the demo strip of a 960-pixel screen

  AdManager::Config()->zoneList = {{"ClearPopup", W::OUT, 0}};
  EXPECT_TRUE(Scene::Gate().HasZone("ClearPopup", false));
  EXPECT_FALSE(Scene::Gate().HasZone("ClearPopup", true));
  Hollyfen::AdsService::SkipInterstitial(300);
  EXPECT_FALSE(Scene::Gate().IsPossibleToShowInterstitial("ClearPopup", false));
  Hollyfen::AdsService::Stop();
  EXPECT_FALSE(AdsStandIn::CurrentBanner()->visible());
  Hollyfen::AdsService::InitRewardVideo();
  EXPECT_EQ(engine::PlayerPrefs::GetString(RewardVideoAd::rewardDateKey), "2024/03/05 00:00:00");
}

// The daily count starts again on a new day (today is 2024-03-05 on the test clock).
TEST_F(AdManagerTest, TheDailyVideoCountStartsAgainOnANewDay) {
  using engine::PlayerPrefs;
  struct Row {
    std::optional<std::string> storedDate;
    const char* date;
    int count;
  };
  const Row rows[] = {
      {std::nullopt, "2024/03/05 00:00:00", 0},
      {"NONE", "2024/03/05 00:00:00", 0},
      {"2024/03/04 00:00:00", "2024/03/05 00:00:00", 0},
      {"2024/03/04 23:59:59", "2024/03/04 23:59:59", 5},  // less than a whole day ago
      {"2024/03/05 00:00:00", "2024/03/05 00:00:00", 5},
      {"2024/03/09 00:00:00", "2024/03/09 00:00:00", 5},  // in the future: left alone
      {"not a date", "2024/03/05 00:00:00", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.storedDate.value_or("(none)"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(RewardVideoAd::rewardCountKey, 5);
    if (r.storedDate) PlayerPrefs::SetString(RewardVideoAd::rewardDateKey, *r.storedDate);
    RewardVideoAd::isCoinRoulette = true;
    RewardVideoAd::Init();
    EXPECT_FALSE(RewardVideoAd::isCoinRoulette);
    EXPECT_EQ(PlayerPrefs::GetString(RewardVideoAd::rewardDateKey), r.date);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardVideoAd::rewardCountKey), r.count);
    if (r.count == 0) {
      EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());  // a reset is flushed at once
    }
  }
}

}  // namespace
