#include "sdk/ads_stand_in.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/input/ui_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/render/toolkit_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/test_support.h"
#include "sdk/ad_stage.h"
#include "sdk/banner_view.h"
#include "sdk/interstitial_ad.h"
#include "sdk/rewarded_ad.h"

namespace sdk {
namespace {

using Strings = std::vector<std::string>;

// What the network's thread told; read after a drain.
struct Heard {
  // Add runs on the callback thread while the test runs on its own, so both vectors change under
  // this lock. Reading or clearing them without it relies on a drain with nothing posted since.
  std::mutex mutex;
  Strings events;
  std::vector<std::thread::id> threads;
  void Add(std::string e) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(e));
    threads.push_back(std::this_thread::get_id());
  }
};

class AdsStandInTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // ScreenCentre counts on this size: its middle is (320, 480). The height equals the design
    // height, so a demo banner would be 96 pixels here.
    engine::Screen::SetResolution(640, 960);
  }
  void TearDown() override {
    // Waits for the callback thread to stop while the fixture still exists, because the handlers
    // write to its `heard` member.
    AdsStandIn::Reset();
    EngineTest::TearDown();
  }

  template <class Ad>
  std::shared_ptr<Ad> Loaded(const char* unit) {
    std::shared_ptr<Ad> got;
    // The callback writes to a local by reference, so the drain below has to finish before this
    // method returns. A load that fails or comes back empty leaves the pointer null.
    Ad::Load(unit, AdRequest{{"kw"}}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { got = ad; });
    AdsStandIn::Drain();
    return got;
  }
  void Listen(FullScreenAd& ad) {
    ad.onOpened = [this] { heard.Add("opened"); };
    ad.onImpression = [this] { heard.Add("impression"); };
    ad.onPaid = [this](const AdValue& v) { heard.Add("paid " + std::to_string(v.valueMicros)); };
    ad.onClicked = [this] { heard.Add("clicked"); };
    ad.onClosed = [this] { heard.Add("closed"); };
    ad.onFailedToShow = [this](const AdError& e) { heard.Add("failed: " + e.message); };
  }
  // Drains first, so whatever the test has caused up to here is in the list, then returns a copy
  // taken under the lock.
  Strings Events() {
    AdsStandIn::Drain();
    std::lock_guard lock(heard.mutex);
    return heard.events;
  }
  // Looked up afresh at each call, so it turns null once the card has been destroyed; a kept
  // pointer would not tell.
  static engine::GameObject* Card() { return AdStage::Canvas()->FindChild("AdCard"); }
  static std::string TextOf(const char* path) {
    // A missing card or child gives "(none)", so a comparison fails with a readable text instead
    // of a null access. A child that is found must have a Text component.
    engine::GameObject* go = Card() ? Card()->FindChild(path) : nullptr;
    return go ? go->GetComponent<engine::Text>()->text() : "(none)";
  }
  // A touchable item of the game's toolkit over the whole screen, under a camera of the game.
  static engine::UIItem* GameButton() {
    engine::GameObject* game = engine::GameObject::Create("game");
    // Set back from the origin, where the button's collider stays, so that the box lies in front
    // of the camera.
    game->transform().SetPosition({0, 0, -10});
    game->AddComponent<engine::ToolkitCamera>();
    engine::GameObject* button = engine::GameObject::Create("button");
    button->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{100, 100, 1});
    return button->AddComponent<engine::UIItem>();
  }
  // The centre of a card element on the screen, in pixels.
  static engine::Vector2 ScreenCentre(const char* path) {
    auto* rect = Card()->FindChild(path)->GetComponent<engine::RectTransform>();
    // Canvas units become pixels through the canvas scale, counted from the middle of a 640 by 960
    // screen: an anchored position of (0, 100) at scale 1 gives (320, 580).
    return engine::Vector2{320, 480} + rect->anchoredPosition() * AdStage::CanvasScale();
  }

  Heard heard;
};

TEST_F(AdsStandInTest, EachLoadTakesTheNextScriptedOutcomeOfItsKindOnTheNetworksThread) {
  AdsStandIn::ScriptLoads(AdKind::Interstitial, {LoadOutcome::Failed("no fill"), LoadOutcome::Empty()});
  AdsStandIn::ScriptLoads(AdKind::Rewarded, {LoadOutcome::Failed("offline")});
  // Generic in the ad's type, so one recorder serves interstitial and rewarded loads. It tells
  // three results apart: an ad, an error, or neither of them, which is the empty outcome.
  auto record = [this](const char* kind) {
    return [this, kind](auto ad, std::optional<AdError> error) {
      heard.Add(std::string(kind) + (ad ? " ad" : "") + (error ? " error " + error->message : "") +
                (!ad && !error ? " nothing" : ""));
    };
  };
  // Three loads against two scripted outcomes: the third finds the queue empty and is filled. The
  // rewarded queue is separate, so its first load still gets "offline".
  for (int i = 0; i < 3; ++i) InterstitialAd::Load("i", AdRequest{}, record("interstitial"));
  RewardedAd::Load("r", AdRequest{{"a", "b"}}, record("rewarded"));
  RewardedAd::Load("r", AdRequest{}, record("rewarded"));
  // One thread delivers in the order of posting, so the results of both kinds can be compared as a
  // single list.
  EXPECT_EQ(Events(), (Strings{"interstitial error no fill", "interstitial nothing", "interstitial ad",
                               "rewarded error offline", "rewarded ad"}));
  for (std::thread::id id : heard.threads) EXPECT_NE(id, std::this_thread::get_id());
  // The journal holds the requests and not their outcomes, so a failed load reads the same as a
  // filled one; keywords are joined with commas.
  EXPECT_EQ(AdsStandIn::Journal(), (Strings{"Load Interstitial i ()", "Load Interstitial i ()", "Load Interstitial i ()",
                                            "Load Rewarded r (a,b)", "Load Rewarded r ()"}));
}

TEST_F(AdsStandInTest, AFullScreenAdShowsOnceAndARewardedOnePaysOnlyWhenWatchedToTheEnd) {
  auto shown = [this](bool watched) {
    // Drops the load and show events of the previous round; that round ended with a drain, so
    // nothing is still arriving.
    heard.events.clear();
    std::shared_ptr<RewardedAd> ad = Loaded<RewardedAd>("r");
    Listen(*ad);
    ad->Show([this](const Reward& r) { heard.Add("reward " + std::to_string(static_cast<int>(r.amount))); });
    EXPECT_FALSE(ad->CanShowAd());
    AdsStandIn::ClickShownAd();
    AdsStandIn::FinishShownAd(watched);
    ad->Show(nullptr);  // an ad shows once
    return Events();
  };
  // The second Show comes after the close, and its failure is therefore last. Without the full
  // watch the list below differs by the reward alone.
  EXPECT_EQ(shown(true), (Strings{"opened", "impression", "paid 0", "clicked", "reward 1", "closed",
                                  "failed: The ad has already been shown."}));
  EXPECT_EQ(shown(false), (Strings{"opened", "impression", "paid 0", "clicked", "closed",
                                   "failed: The ad has already been shown."}));
  EXPECT_EQ(AdsStandIn::ShownAd(), nullptr);

  std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>("i");
  heard.events.clear();
  Listen(*ad);
  // Set after the load, since it affects the show: the ad is loaded normally, then reports "busy"
  // and never becomes the shown ad.
  AdsStandIn::ScriptShowFailure(AdKind::Interstitial, "busy");
  ad->Show();
  EXPECT_EQ(Events(), Strings{"failed: busy"});
  EXPECT_EQ(AdsStandIn::ShownAd(), nullptr);
}

// In demo mode a shown advert is a card on the stage, on top of every camera; it counts down, then
// closes; its close button closes it at once.
TEST_F(AdsStandInTest, TheDemoCardSaysItIsAStandInAndClosesAfterItsSeconds) {
  AdsStandIn::SetDemoMode(true);
  AdsStandIn::SetTextSource([](std::string_view key) {
    // The angle brackets prove that a text came through this source, because without a source the
    // bare key would show. The {0} is where the card puts the seconds left.
    return key == "ad_standin_closes_in" ? std::string("closes in {0}") : "<" + std::string(key) + ">";
  });
  std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>("i");
  Listen(*ad);
  ad->Show();
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(TextOf("panel/title"), "<ad_standin_title>");
  EXPECT_EQ(TextOf("panel/note"), "<ad_standin_note>");
  EXPECT_EQ(TextOf("panel/close/label"), "<ad_standin_close>");
  EXPECT_EQ(TextOf("panel/countdown"), "closes in 5");
  // 60 steps of 0.05 s make 3 s, which leaves 2 of the card's 5.
  Step(60, 0.05f);  // 3 s
  EXPECT_EQ(TextOf("panel/countdown"), "closes in 2");
  // Another 2.05 s brings the total to 5.05, just past the end, so small rounding errors in the
  // summed steps do not matter.
  Step(41, 0.05f);
  Step();  // the deferred destroy
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Events(), (Strings{"opened", "impression", "paid 0", "closed"}));
}

TEST_F(AdsStandInTest, TheDemoRewardedCardPaysAtTheEndAndNotWhenClosedEarly) {
  AdsStandIn::SetDemoMode(true);
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "closed early" : "watched");
    heard.events.clear();
    std::shared_ptr<RewardedAd> ad = Loaded<RewardedAd>("r");
    Listen(*ad);
    ad->Show([this](const Reward&) { heard.Add("reward"); });
    if (early) {
      // 2 s in, well before the 5 s at which the reward would be earned.
      Step(20, 0.1f);
      engine::EventSystem::SimulateTap(ScreenCentre("panel/close"));
    } else {
      // 5.1 s, just past the end. No text source is set in this test, so the countdown shows the
      // bare key.
      Step(51, 0.1f);
      EXPECT_EQ(TextOf("panel/countdown"), "ad_standin_reward_earned");
      EXPECT_NE(Card(), nullptr);  // it stays a moment so the player can read it
      Step(16, 0.1f);
    }
    Step();
    EXPECT_EQ(Card(), nullptr);
    // The opening events are the same in both rounds, so just the end of the list is compared;
    // when watched, the reward has to come before the closing.
    const Strings tail = early ? Strings{"closed"} : Strings{"reward", "closed"};
    Strings events = Events();
    EXPECT_EQ(Strings(events.end() - static_cast<std::ptrdiff_t>(tail.size()), events.end()), tail);
  }
}

// The card takes every touch meant for the game beneath, on its canvas and on the toolkit's cameras,
// and sits over every canvas of the game.
TEST_F(AdsStandInTest, TheDemoCardKeepsTouchesFromTheGameBeneath) {
  engine::UIItem* gameButton = GameButton();
  engine::GameObject* gameCanvas = engine::GameObject::Create("indicator");
  gameCanvas->AddComponent<engine::RectTransform>();
  gameCanvas->AddComponent<engine::Canvas>()->SetSortingOrder(32767);  // as high as the game goes
  engine::GameObject* dim = engine::GameObject::Create("dim", gameCanvas);
  dim->AddComponent<engine::RectTransform>()->SetSizeDelta({2000, 2000});
  dim->AddComponent<engine::Image>();
  const engine::Vector2 corner{20, 20};
  // Both game targets can be hit before the ad shows, so the changed results further down are the
  // card's doing.
  EXPECT_EQ(engine::UIManager::HitTest(corner), gameButton);
  EXPECT_EQ(engine::EventSystem::Raycast(corner), dim);

  AdsStandIn::SetDemoMode(true);
  std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>("i");
  Listen(*ad);
  ad->Show();
  EXPECT_EQ(engine::UIManager::HitTest(corner), nullptr);
  // The hit is the card's root and not a child: the card covers the corner too, outside its panel.
  EXPECT_EQ(engine::EventSystem::Raycast(corner), Card());
  engine::EventSystem::SimulateTap(ScreenCentre("panel/title"));  // the advert itself
  engine::EventSystem::SimulateTap(ScreenCentre("panel/close"));
  Step();
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(engine::UIManager::HitTest(corner), gameButton);  // the blocker went with the card
  EXPECT_EQ(Events(), (Strings{"opened", "impression", "paid 0", "clicked", "closed"}));
}

// In demo mode a loaded banner is a strip across the bottom of the screen, 96 pixels of a 960-pixel
// screen high, while it is shown.
TEST_F(AdsStandInTest, TheDemoBannerIsAStripAtTheBottomWhileShown) {
  struct Row {
    int width, height;
    float pixels;
  };
  engine::UIItem* gameButton = GameButton();
  // The expected heights follow 96 * height / 960: 480 gives 48 and 640 gives 64. The width plays
  // no part.
  for (const Row r : {Row{640, 960, 96}, Row{320, 480, 48}, Row{960, 640, 64}}) {
    SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height));
    engine::Screen::SetResolution(r.width, r.height);
    // Set in each round, because the Reset at the end of the loop turns demo mode off again.
    AdsStandIn::SetDemoMode(true);
    std::shared_ptr<BannerView> banner = BannerView::Create("b", AdSize{}, AdPosition::Bottom);
    EXPECT_EQ(banner->GetHeightInPixels(), 0);
    banner->LoadAd(AdRequest{});
    EXPECT_EQ(banner->GetHeightInPixels(), r.pixels);
    Step();
    engine::GameObject* strip = AdStage::Canvas()->FindChild("AdBanner");
    ASSERT_NE(strip, nullptr);
    const engine::Rect area = strip->GetComponent<engine::RectTransform>()->rect();
    const float scale = AdStage::CanvasScale();
    // The strip's rect is in canvas units; times the canvas scale it is in pixels, hence the small
    // tolerance for rounding.
    EXPECT_NEAR(area.height * scale, r.pixels, 1e-3);
    EXPECT_NEAR(area.width * scale, static_cast<float>(r.width), 1e-3);
    // The toolkit's touches on the strip stop there, and above it they go on to the game.
    EXPECT_EQ(engine::UIManager::HitTest({5, r.pixels - 1}), nullptr);
    EXPECT_EQ(engine::UIManager::HitTest({5, r.pixels + 1}), gameButton);

    banner->Hide();
    // Hiding switches the same strip off and keeps it, so Show can bring it back; the touches it
    // took reach the game button meanwhile.
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_EQ(engine::UIManager::HitTest({5, r.pixels - 1}), gameButton);
    banner->Show();
    EXPECT_TRUE(strip->activeSelf());
    banner->Destroy();
    // The strip is gone after a step, so the lookup has to wait for one.
    Step();
    EXPECT_EQ(AdStage::Canvas()->FindChild("AdBanner"), nullptr);
    AdsStandIn::Reset();
  }
}

TEST_F(AdsStandInTest, OutsideDemoModeNothingIsDrawn) {
  // Differs from the 96 pixels a demo banner would have on this screen, so the check below shows
  // that the scripted height is used.
  AdsStandIn::SetBannerHeightInPixels(50);
  std::shared_ptr<BannerView> banner = BannerView::Create("b", AdSize{}, AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  std::shared_ptr<InterstitialAd> ad = Loaded<InterstitialAd>("i");
  ad->Show();
  EXPECT_EQ(banner->GetHeightInPixels(), 50);
  // Nothing closes the ad by itself here: it stays the shown ad until a test finishes it.
  EXPECT_EQ(AdsStandIn::ShownAd(), ad);
  EXPECT_EQ(engine::GameObject::Find("AdsStandIn"), nullptr);
}

}  // namespace
}  // namespace sdk
