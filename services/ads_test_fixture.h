#pragma once
// Test fixture for the ads layer: a fresh world and store per test, the stand-in ads network and remote
// config with nothing scripted, a journal of the log's plain lines with the game time they were written
// at, and the driver's analytics events. Frame() lets the services' threads deliver what they have, then
// steps one frame, in which those deliveries run on the main thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/platform_test_fixture.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "scene/scene_test_fixture.h"
#include "sdk/ads_stand_in.h"
#include "sdk/remote_config.h"
#include "services/ad_manager.h"
#include "services/google_ad_mob_controller.h"

namespace ads_testing {

class AdsTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 0.25f;  // exact in binary, so timed waits end on whole frames

  struct Line {
    double time;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  void SetUp() override {
    PlatformTest::SetUp();
    sdk::AdsStandIn::Reset();
    sdk::AdsStandIn::SetHeld(true);
    sdk::RemoteConfig::Reset();
    sdk::RemoteConfig::SetHeld(true);
    mainThread = std::this_thread::get_id();
    capture_ = std::make_unique<engine::LogCapture>();
    hook_ = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Log) lines.push_back({engine::Time::timeAsDouble(), message});
    });
    GoogleAdMobController::logAdEvent = [this](const GoogleAdMobController::AdEvent& e) { events.push_back(e); };
  }

  void TearDown() override {
    // The network's thread stops before the world goes, so no late delivery reaches a dead engine.
    sdk::AdsStandIn::Drain();
    sdk::AdsStandIn::Reset();
    sdk::RemoteConfig::Reset();
    engine::Log::RemoveHook(hook_);
    capture_.reset();
    PlatformTest::TearDown();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      sdk::AdsStandIn::Drain();
      sdk::RemoteConfig::Drain();
      Step(1, kFrame);
    }
  }

  // A driver with its units and keyword set; it starts in the next frame.
  GoogleAdMobController* MakeDriver() {
    auto* d = engine::GameObject::Create("GoogleAdMobController")->AddComponent<GoogleAdMobController>();
    d->InterstitialAdUnitId = "inter-unit";
    d->RewardedAdUnitId = "reward-unit";
    d->BannerAdUnitId = "banner-unit";
    d->requestKeyword = "kw";
    return d;
  }
  // Started, the network initialised and the three first loads answered.
  GoogleAdMobController* StartedDriver() {
    GoogleAdMobController* d = MakeDriver();
    Frame(3);
    return d;
  }

  // A sample data root of that shape, loaded as the game's data.
  Data::Root* LoadSampleData(int packages, int levels) {
    const std::string path = StorePath() + ".data";
    std::string error;
    EXPECT_TRUE(Data::DataFile::WriteReplacing(
        path, Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(packages, levels, 7)), error))
        << error;
    EXPECT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(path));
    return Data::DataContainer<Data::Root>::instance();
  }

  // The ad manager on an object of its own, awake: its zone list is loaded and the remote update started.
  static AdManager* MakeAdManager() { return engine::GameObject::Create("Module")->AddComponent<AdManager>(); }

  // A current screen "A" the ad manager can lock.
  void EnterScreen() {
    engine::GameObject* screens = engine::GameObject::Create("Screens");
    screens->SetTag(std::string(Scene::kSceneRootTag));
    engine::GameObject* a = engine::GameObject::Create("A", screens);
    a->AddComponent<scene_testing::ScreenRecorder>(&screenJournal);
    engine::GameObject::Create("cam", a)->AddComponent<engine::Camera>();
    engine::GameObject::Create("curtain", a)->AddComponent<engine::BoxCollider>();
    Scene::ChangeTo("A");
    Frame(8);
  }

  static void BuyAdFree() {
    Hollyfen::CoinwardenCatalogue::AddTo(*engine::GameObject::Create("Module"));
    Hollyfen::Wallet::Gain("adfree", 1);
  }

  // The texts of the journalled lines that start with `prefix`.
  std::vector<std::string> LinesStartingWith(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const Line& l : lines)
      if (l.text.starts_with(prefix)) out.push_back(l.text);
    return out;
  }
  // The network calls journalled since `from`.
  static std::vector<std::string> CallsSince(size_t from) {
    const std::vector<std::string>& all = sdk::AdsStandIn::Journal();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }

  std::thread::id mainThread;
  scene_testing::Journal screenJournal;
  std::vector<Line> lines;
  std::vector<GoogleAdMobController::AdEvent> events;

 private:
  std::unique_ptr<engine::LogCapture> capture_;
  int hook_ = 0;
};

}  // namespace ads_testing
