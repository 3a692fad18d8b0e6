#pragma once
// Test fixture for the reward popups: the store fixture's main scene with the ads layer in, over the
// stand-in ads network whose deliveries wait for the test (every frame here lets them through first),
// a rewarded video loaded, an alert popup to open (a small one of the test's own while the game has
// none), the spin reminders recorded, and the "RewardAds" events in the order logged.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/ads_service.h"
#include "scene/handler_roles.h"
#include "scene/notification_hooks.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "sdk/ads_stand_in.h"
#include "sdk/reachability.h"
#include "screens/popup_layout.h"
#include "screens/purchase_test_fixture.h"
#include "services/ads_service_provider.h"
#include "services/reward_video_ad.h"

namespace screens_testing {

// The alert popup until the game has its own: it opens and closes, nothing more.
class TestAlertHandler : public engine::Component, public IPopupWnd {
 public:
  TestAlertHandler() {
    RegisterHandlerMessages(this);
    RegisterMessage("OnClickClose", [](const std::any&) { Scene::ClosePopup("AlertPopup", {}); });
  }
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any&) override {}
  void OnLeavePopup() override {}
};

class RewardTest : public PurchaseTest {
 protected:
  void AddContent() override {
    sdk::AdsStandIn::Reset();
    sdk::AdsStandIn::SetHeld(true);
    Hollyfen::AdsService::Install(std::make_unique<AdsServiceProvider>());
    if (!engine::Resources::HasTemplate("AlertPopup")) {
      engine::Resources::RegisterTemplate("AlertPopup", [](engine::GameObject& root) {
        root.AddComponent<TestAlertHandler>();
        popup_layout::BuildFrame(root, "Alert", {400, 300}, 3);
      });
      PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, "AlertPopup");
    }
    NotificationHooks::Hooks hooks;
    hooks.registerSpinAlarm = [this] {
      spinAlarms.push_back(engine::PlayerPrefs::GetString("SPIN_REWARD_TIME", "NONE"));
    };
    NotificationHooks::Install(std::move(hooks));
  }
  void SetUp() override {
    PurchaseTest::SetUp();
    // Every load the driver asked for has arrived (asking whether a video can play before then would
    // ask for more).
    AdFrames(5);
    ASSERT_TRUE(RewardVideoAd::IsPossibleToShowVideo());
    sdk::AnalyticsService::Current().ClearEvents();
  }
  void TearDown() override {
    // The network's thread stops before the world goes, so no late delivery reaches a dead engine.
    sdk::AdsStandIn::Drain();
    sdk::AdsStandIn::Reset();
    engine::Random::SetSource({});
    PurchaseTest::TearDown();
  }

  // Frames in which the ads network's deliveries arrive.
  static void AdFrames(int n) {
    for (int i = 0; i < n; ++i) {
      sdk::AdsStandIn::Drain();
      Frames(1);
    }
  }
  // The video on screen ends, watched to its end or closed early, and its answer arrives.
  static void AnswerVideo(bool watched) {
    AdFrames(1);
    ASSERT_NE(sdk::AdsStandIn::ShownAd(), nullptr);
    sdk::AdsStandIn::FinishShownAd(watched);
    AdFrames(2);
  }
  // The alert popup is open; it is closed by its button once it has shown.
  static void CloseAlert() {
    ASSERT_TRUE(Scene::IsPopupOpen("AlertPopup"));
    AdFrames(10);
    Tap("AlertPopup", "btn_close");
    AdFrames(10);
    ASSERT_FALSE(Scene::IsPopupOpen("AlertPopup"));
  }
  // Every draw of the random source gives `value`.
  static void DrawAlways(int value) {
    engine::Random::SetSource([value] { return static_cast<uint32_t>(value); });
  }
  // "LuckySpinX2 Show" for each "RewardAds" event, in order.
  static std::vector<std::string> RewardEvents() {
    std::vector<std::string> out;
    for (const std::string& e : Events()) {
      if (!e.starts_with("RewardAds[")) continue;
      std::string inner = e.substr(10, e.size() - 11);
      inner[inner.find(',')] = ' ';
      out.push_back(inner);
    }
    return out;
  }

  std::vector<std::string> spinAlarms;  // "SPIN_REWARD_TIME" at each reminder's registration
};

}  // namespace screens_testing
