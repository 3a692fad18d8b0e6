#pragma once
// Test fixture for the store and the offer popups: the real main scene "Play" with the game's screens
// and popups, booted on sample data over a store in a temporary file, the wall clock fixed (local time
// is UTC) and moving with the frames, analytics ready, and the demo store scripted by each test.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/date_time.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/text_mesh.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "platform/vantlog_helper.h"
#include "sdk/analytics_service.h"
#include "platform/wallet.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"
#include "screens/screens_templates.h"
#include "sdk/dependency_check.h"
#include "sdk/purchase_service.h"

namespace screens_testing {

class PurchaseTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 0.1f;
  using Script = sdk::PurchaseService::Script;

  void SetUp() override {
    PlatformTest::SetUp();
    SetNow(engine::DateTime(2024, 3, 5, 10, 20, 30));
    logs = std::make_unique<engine::LogCapture>();
    dataFile_ = StorePath() + ".data";
    std::string error;
    ASSERT_TRUE(Data::DataFile::WriteReplacing(
        dataFile_, Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(2, 20, 7)), error))
        << error;
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    Hollyfen::RegisterModuleContextTemplate();
    RegisterWidgetTemplates();
    RegisterScreensTemplates();
    AddContent();
    PlayEngineScene::Register();
    ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_));
    ASSERT_NE(engine::SceneManager::LoadScene(PlayEngineScene::kName), nullptr);
    Frames(12);
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    ASSERT_TRUE(sdk::PurchaseService::IsReady());
  }
  void TearDown() override {
    logs.reset();
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }

  // What a derived fixture adds to the game's content before the main scene is built from it.
  virtual void AddContent() {}

  // Local time, as the offers reckon it (the fixture's local time is UTC).
  static void SetNow(engine::DateTime local) { engine::WallClock::SetUtcNow(local.SpecifyKind(engine::DateTimeKind::Utc)); }
  static engine::DateTime Now() { return engine::WallClock::Now(); }
  // Frames of kFrame seconds; the wall clock moves with them.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kFrame));
      engine::Engine::Get().Step(kFrame);
    }
  }
  static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  // Opens the popup and lets its show finish; its close result lands in `results`.
  void Open(const std::string& popup) {
    ASSERT_TRUE(Scene::ShowPopup(popup, {}, [this, popup](const std::any& result) {
      const bool* b = std::any_cast<bool>(&result);
      results.push_back(popup + (b ? (*b ? " true" : " false") : " none"));
    }));
    for (int i = 0; i < 30 && Scene::IsPopupShowing(); ++i) Frames(1);
  }
  // The first object of that name in the popup; "a/b" is the child b of the first a.
  static engine::GameObject* Find(const std::string& popup, const std::string& name) {
    engine::GameObject* root = Scene::FindPopup(popup);
    const size_t slash = name.find('/');
    engine::GameObject* first = root ? root->FindDescendant(name.substr(0, slash)) : nullptr;
    return first && slash != std::string::npos ? first->FindChild(name.substr(slash + 1)) : first;
  }
  template <class T>
  static T* Handler(const std::string& popup) {
    engine::GameObject* root = Scene::FindPopup(popup);
    return root ? root->GetComponent<T>() : nullptr;
  }
  static std::string Text(const std::string& popup, const std::string& name) {
    engine::GameObject* go = Find(popup, name);
    const engine::TextMesh* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A tap on the button, as the input manager delivers it.
  static void Tap(const std::string& popup, const std::string& button) {
    engine::GameObject* go = Find(popup, button);
    ASSERT_NE(go, nullptr) << button;
    engine::UIItem* item = go->GetComponent<engine::UIItem>();
    ASSERT_NE(item, nullptr) << button;
    item->SimulateClick();
  }
  static int ActiveCoins(const std::string& popup) {
    int n = 0;
    for (int i = 0; i < 5; ++i)
      if (engine::GameObject* coin = Find(popup, "coin" + std::to_string(i)); coin && coin->activeSelf()) ++n;
    return n;
  }
  // "Buy_Coin[coin1,]" for each event logged.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const sdk::AnalyticsService::Event& e : sdk::AnalyticsService::Current().Events()) {
      std::string line = e.name + "[";
      for (size_t i = 0; i < e.parameters.size(); ++i) {
        const auto* text = std::get_if<std::string>(&e.parameters[i].value);
        line += (i > 0 ? "," : "") + (text ? *text : std::string("?"));
      }
      out.push_back(line + "]");
    }
    return out;
  }
  static Data::UserDataRecord& Record() { return Data::DataContainer<Data::Root>::Data()->userdata->record(); }
  static int Coins() { return Hollyfen::Wallet::GetItemCount("coin"); }

  std::vector<std::string> results;
  std::unique_ptr<engine::LogCapture> logs;

 private:
  std::string dataFile_;
};

}  // namespace screens_testing
