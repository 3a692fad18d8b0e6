#pragma once
// Test fixture for the screens: the platform's test world (temporary store, fixed clock 2024/03/05
// 10:20:30), the screens layer's content, a data file of `packages` x `levels` sample levels, and the
// screen manager's three roots holding the real level map and dialogs beside recording stand-ins for
// the members other issues build: the screen "PlayScene", the popups "ReadyPopup" and "DailyPopup"
// and the overlay "SettingOverlay". The stand-ins journal what reaches them ("ReadyPopup:enter(7)" for
// the level with running number 7, "PlayScene:enter({addMoveCount: 0, isEdit: false})",
// "SettingOverlay:HideOverlay").

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "scene/handler_roles.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "scene/widget_templates.h"
#include "screens/level_scene_handler.h"
#include "screens/screens_templates.h"

namespace screens_testing {

using Journal = std::vector<std::string>;

inline std::string Text(const std::any& p) {
  if (!p.has_value()) return "";
  if (auto* level = std::any_cast<Data::Level*>(&p)) return *level ? std::to_string((*level)->levelNumber) : "null";
  if (auto* d = std::any_cast<ParamDictionary>(&p)) {
    std::string out = "{";
    for (const auto& [key, value] : *d) out += (out.size() > 1 ? ", " : "") + key + ": " + Text(value);
    return out + "}";
  }
  if (auto* b = std::any_cast<bool>(&p)) return *b ? "true" : "false";
  if (auto* i = std::any_cast<int>(&p)) return std::to_string(*i);
  if (auto* s = std::any_cast<std::string>(&p)) return *s;
  if (std::any_cast<engine::GameObject*>(&p)) return "self";
  return "?";
}

// Journals its enter messages; a popup closes when the test closes it through the screen manager.
class StandIn : public engine::Component, public IGameScene, public IPopupWnd, public IUIOverlay {
 public:
  explicit StandIn(Journal* journal) : journal_(journal) {
    RegisterHandlerMessages(this);
    RegisterMessage("HideOverlay", [this](const std::any&) { Add("HideOverlay"); });
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& p) override { Add("enter(" + Text(p) + ")"); }
  void OnLeaveScene() override { Add("leave"); }
  void OnEnterPopup(const std::any& p) override { Add("enter(" + Text(p) + ")"); }
  void OnLeavePopup() override { Add("leave"); }
  void OnEnterUIOveray(const std::any&) override { Add("enter"); }
  void OnLeaveUIOveray() override { Add("leave"); }

 private:
  void Add(const std::string& what) { journal_->push_back(name() + ":" + what); }
  Journal* journal_;
};

class ScreensTest : public Hollyfen::testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    logs = std::make_unique<engine::LogCapture>();
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);  // popups log their opening
    engine::Screen::SetResolution(640, 960);
    RegisterWidgetTemplates();
    RegisterScreensTemplates();
    engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
      auto settings = std::make_shared<Hollyfen::HFSound>();
      for (const char* clip : {"common_button", "popup_in", "popup_out"})
        settings->audioClips.push_back(engine::AudioClip::Register(clip, 0.1f));
      return settings;
    });
    dataFile_ = StorePath() + ".data";
    // Every day of the week's reward taken: the daily popup stays away unless a test wants it.
    engine::PlayerPrefs::SetString("REWARD", "1,1,1,1,1,1,1");
  }
  void TearDown() override {
    logs.reset();
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }

  // A fresh world inside one test, for tables whose rows each need one.
  void Restart() {
    TearDown();
    journal.clear();
    SetUp();
  }

  // The data the game reads: `packages` packages of `levels` levels.
  void UseData(int packages, int levels) {
    std::string error;
    ASSERT_TRUE(Data::DataFile::WriteReplacing(
        dataFile_, Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(packages, levels, 11)), error))
        << error;
    ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_));
  }
  static Data::Root& Root() { return *Data::DataContainer<Data::Root>::Data(); }
  static Data::Package& Package(int p) { return *Root().packages[static_cast<size_t>(p)]; }
  static Data::Level& Level(int p, int l) { return *Package(p).levels[static_cast<size_t>(l)]; }
  // A player who has cleared everything before level `l` of package `p`, which is open: the packages
  // up to it unlocked, the earlier ones cleared.
  static void Progress(int p, int l) {
    for (int i = 0; i <= p; ++i) {
      Package(i).record().locked = false;
      Package(i).record().isClear = i < p;
      for (int j = 0; j < static_cast<int>(Package(i).levels.size()); ++j) {
        Data::LevelRecord& r = Level(i, j).record();
        r.locked = i == p && j > l;
        r.isClear = i < p || j < l;
        r.starCount = r.isClear ? 1 + (i + j) % 3 : 0;
      }
    }
  }

  // The three roots with the real map and dialogs and the stand-ins.
  void BuildScene() {
    engine::GameObject* screens = engine::GameObject::Create("Scenes");
    screens->SetTag(std::string(Scene::kSceneRootTag));
    engine::GameObject* popups = engine::GameObject::Create("Popups");
    popups->SetTag(std::string(Scene::kPopupRootTag));
    engine::GameObject* overlays = engine::GameObject::Create("Overlays");
    overlays->SetTag(std::string(Scene::kOverlayRootTag));
    ASSERT_NE(engine::GameObject::Instantiate("LevelScene", screens), nullptr);
    StandInMember(screens, "PlayScene");
    for (const char* popup :
         {"HavingFunPopup", "RatePopup", "HavingFunCompletePopup", "FeedBackPopup", "ExitPopup", "AlertPopup"})
      ASSERT_NE(engine::GameObject::Instantiate(popup, popups), nullptr) << popup;
    StandInMember(popups, "ReadyPopup");
    StandInMember(popups, "DailyPopup");
    StandInMember(overlays, "SettingOverlay");
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.1f);
  }

  // Enters the map through the screen manager and steps until its first build has ended.
  void EnterMap(int frames = 40) {
    Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
    for (int i = 0; i < frames && (Scene::IsChangingScene() || Map()->isEnter); ++i) Step();
    Step(2);
  }
  static LevelSceneHandler* Map() { return Scene::FindScene("LevelScene")->GetComponent<LevelSceneHandler>(); }
  static engine::GameObject* TopPopup() { return Scene::CurrentPopup(); }
  static std::string TopPopupName() { return Scene::CurrentPopup() ? Scene::CurrentPopup()->name() : "none"; }
  // Steps until no popup shows or closes.
  void Settle(int frames = 120) {
    for (int i = 0; i < frames && (Scene::IsPopupShowing() || Scene::IsPopupClosing()); ++i) Step();
  }
  // A button message to the current popup, as its button's tap sends it.
  void Press(const std::string& message) {
    ASSERT_NE(TopPopup(), nullptr);
    TopPopup()->SendMessage(message, {});
    Settle();
  }

  // Every error and failed assertion logged so far fails the test.
  void ExpectNoErrors() const {
    for (const std::string& m : logs->Messages(engine::LogType::Error)) ADD_FAILURE() << m;
    for (const std::string& m : logs->Messages(engine::LogType::Exception)) ADD_FAILURE() << m.substr(0, m.find('\n'));
  }

  Journal journal;
  std::unique_ptr<engine::LogCapture> logs;

 private:
  void StandInMember(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->AddComponent<StandIn>(&journal);
    engine::GameObject::Create("cam", go)->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClearFlags::Depth);
    engine::GameObject::Create("curtain", go)->AddComponent<engine::BoxCollider>();
    go->transform().SetPosition({0, 4000, 0});  // out of the map's sight
  }

  std::string dataFile_;
};

}  // namespace screens_testing
