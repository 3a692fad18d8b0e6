#pragma once
// Test fixture for the screens' popups: the real main scene "Play" with the game's screens and popups,
// booted on sample data (two packages of 20 levels) over a store in a temporary file, the wall clock
// fixed (local time is UTC) and moving with the frames, and analytics ready.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/date_time.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/widget_templates.h"
#include "screens/screens_templates.h"
#include "sdk/dependency_check.h"

namespace screens_testing {

class PlaySceneTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 0.1f;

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
    BeforeBoot();
    ASSERT_NE(engine::SceneManager::LoadScene(PlayEngineScene::kName), nullptr);
    Frames(12);
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  }
  void TearDown() override {
    logs.reset();
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }
  // What a derived fixture adds to the game's content before the main scene is built from it.
  virtual void AddContent() {}
  // Sounds the settings and the play screens use: the click (0.1 s), the swap (0.2 s), the main music (10 s).
  static void RegisterSounds() {
    engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
      auto settings = std::make_shared<Hollyfen::HFSound>();
      settings->audioClips.push_back(engine::AudioClip::Register("common_button", 0.1f));
      settings->audioClips.push_back(engine::AudioClip::Register("bubble_switch", 0.2f));
      settings->audioClips.push_back(engine::AudioClip::Register("bg_maintheme", 10.0f));
      return settings;
    });
  }
  // The data is loaded; the director starts next.
  virtual void BeforeBoot() {}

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
  // Until no popup shows or closes (at most `frames` frames).
  static void Settle(int frames = 30) {
    for (int i = 0; i < frames && (Scene::IsPopupShowing() || Scene::IsPopupClosing()); ++i) Frames(1);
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
  static Data::Root& Root() { return *Data::DataContainer<Data::Root>::Data(); }
  static Data::UserDataRecord& Record() { return Root().userdata->record(); }

  std::unique_ptr<engine::LogCapture> logs;

 private:
  std::string dataFile_;
};

// The same scene started on the level map (level 1 is cleared, so no play screen's tutorial comes
// between), with the sounds of the switches; the log starts afresh once the map is entered.
class MapSceneTest : public PlaySceneTest {
 protected:
  void AddContent() override { RegisterSounds(); }
  void BeforeBoot() override {
    Data::Level& first = *Root().packages[0]->levels[0];
    first.record().isClear = true;
    first.SaveContext();
  }
  void SetUp() override {
    PlaySceneTest::SetUp();
    for (int i = 0; i < 30 && (Scene::IsChangingScene() || !Scene::CurrentScene()); ++i) Frames(1);
    ASSERT_EQ(Scene::CurrentScene(), Scene::FindScene("LevelScene"));
    logs = std::make_unique<engine::LogCapture>();
  }
};

}  // namespace screens_testing
