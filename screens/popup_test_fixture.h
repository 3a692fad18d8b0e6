#pragma once
// Test fixture for the game's popups: the ads test world (store, fixed clock, the stand-in ads network
// with the ad manager and a started driver, so rewarded videos load and play as in the game), a
// wallet, the real sound settings, the screen manager's three roots with a screen "A" entered, the
// screens layer's real popups, and recording stand-ins for the popups they open ("StorePopup",
// "FreeCoinsPopup", "AlertPopup"). The journal gets the openers' results ("cb:ReadyPopup({isPlay:
// false})"), the stand-ins' and screens' messages, and the sounds played ("sound:popup_in").

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "platform/sound_settings_asset.h"
#include "platform/wallet.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "scene/scene_test_fixture.h"
#include "scene/widget_templates.h"
#include "screens/continue_popup_handler.h"
#include "screens/fail_popup_handler.h"
#include "screens/screens_templates.h"
#include "sdk/analytics_service.h"
#include "sdk/reachability.h"
#include "services/ads_test_fixture.h"

namespace popup_testing {

using scene_testing::Journal;

inline std::string ResultText(const std::any& r) {
  using Continue = ContinuePopupHandler::CONTINUEPOPUP_RESULT;
  using Fail = FailPopupHandler::FAILPOPUP_RESULT;
  if (!r.has_value()) return "null";
  if (const auto* d = std::any_cast<ParamDictionary>(&r)) {
    std::string out = "{";
    for (const auto& [key, value] : *d) {
      out += (out.size() > 1 ? ", " : "") + key + ": ";
      if (const bool* b = std::any_cast<bool>(&value)) out += *b ? "true" : "false";
      else if (const int* i = std::any_cast<int>(&value)) out += std::to_string(*i);
      else if (const auto* l = std::any_cast<Data::Level*>(&value)) out += *l ? "level " + std::to_string((*l)->levelNumber) : "null";
      else if (const auto* p = std::any_cast<Data::Package*>(&value)) out += *p ? "package " + std::to_string((*p)->index) : "null";
      else out += "?";
    }
    return out + "}";
  }
  if (const auto* c = std::any_cast<Continue>(&r))
    return *c == Continue::ADDFIVEMOVE ? "ADDFIVEMOVE" : *c == Continue::ADDTHREEMOVE ? "ADDTHREEMOVE" : "STOP";
  if (const auto* f = std::any_cast<Fail>(&r))
    return *f == Fail::ADDBEAM ? "ADDBEAM" : *f == Fail::RETRY ? "RETRY" : "STOP";
  return scene_testing::ParamText(r);
}

// A screen that keeps what it was entered with, as ResultText writes it.
class ParamScreen : public scene_testing::ScreenRecorder {
 public:
  using ScreenRecorder::ScreenRecorder;
  void OnEnterScene(const std::any& p) override { entered.push_back(ResultText(p)); }
  std::vector<std::string> entered;
};

class PopupTest : public ads_testing::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    BeforeContent();
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);  // analytics events are kept
    Hollyfen::RegisterSoundSettingsAsset();
    RegisterWidgetTemplates();
    RegisterScreensTemplates();
    Hollyfen::CoinwardenCatalogue::AddTo(*engine::GameObject::Create("Module"));
    SetCoins(0);
    MakeAdManager();
    StartedDriver();
    data = LoadSampleData(2, 10);

    engine::GameObject* screens = engine::GameObject::Create("Screens");
    screens->SetTag(std::string(Scene::kSceneRootTag));
    AddScreens(*screens);
    popups = engine::GameObject::Create("Popups");
    popups->SetTag(std::string(Scene::kPopupRootTag));
    for (const std::string& popup : PlayEngineScene::Members(PlayEngineScene::Role::Popup))
      engine::GameObject::Instantiate(popup, popups);
    for (const char* name : {"StorePopup", "FreeCoinsPopup", "AlertPopup"})
      AddMember<scene_testing::PopupRecorder>(popups, name);
    Scene::ChangeTo(FirstScreen());
    Frame(8);
    sdk::AnalyticsService::Current().ClearEvents();
    engine::Audio::Recorder()->ClearCalls();
    journal.clear();
  }

  // A fresh world and fixture inside one test, for tables whose rows each need one.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Runs in the fresh world before any content is made (the device's language, the clock).
  virtual void BeforeContent() {}
  // The screens: recording ones, "A" the first.
  virtual void AddScreens(engine::GameObject& screens) {
    for (const char* name : {"A", "PlayScene"}) AddMember<scene_testing::ScreenRecorder>(&screens, name);
  }
  virtual std::string FirstScreen() const { return "A"; }

  // A member with a recording handler, its camera and its curtain.
  template <class Handler>
  engine::GameObject* AddMember(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->AddComponent<Handler>(&journal);
    engine::GameObject::Create("cam", go)->AddComponent<engine::Camera>();
    engine::GameObject::Create("curtain", go)->AddComponent<engine::BoxCollider>();
    return go;
  }

  // A first gain of an item the wallet lacks also brings the catalogue's starting count: hence twice.
  static void SetCoins(int coins) {
    for (int i = 0; i < 2; ++i) {
      const int now = Hollyfen::Wallet::GetItemCount("coin");
      if (coins > now) Hollyfen::Wallet::Gain("coin", coins - now);
      if (coins < now) Hollyfen::Wallet::Use("coin", now - coins);
    }
  }
  static int Coins() { return Hollyfen::Wallet::GetItemCount("coin"); }

  Data::Level& Level(int number) {
    return *data->packages[static_cast<size_t>(number / 10)]->levels[static_cast<size_t>(number % 10)];
  }

  // Opens the popup; with `settle` its show animation runs to its end.
  void Open(const std::string& popup, std::any param, bool settle = true) {
    Scene::QueuePopup(popup, std::move(param), [this, popup](const std::any& result) {
      journal.push_back("cb:" + popup + "(" + ResultText(result) + ")");
    });
    if (settle) Settle();
  }
  // Frames until no popup shows or closes.
  void Settle() {
    for (int i = 0; i < 20 && (Scene::IsPopupShowing() || Scene::IsPopupClosing()); ++i) Frame();
  }
  // A tap on the popup's object of that name (anywhere below it).
  static void Tap(const std::string& popup, const std::string& button) {
    engine::GameObject* go = Scene::FindInChildren(Scene::FindPopup(popup), button);
    ASSERT_NE(go, nullptr) << popup << "/" << button;
    auto* item = go->GetComponent<engine::UIItem>();
    ASSERT_NE(item, nullptr) << popup << "/" << button;
    item->SimulateClick();
  }
  static void BackKey() { Scene::Escape(); }
  static engine::GameObject* Find(const std::string& popup, const std::string& name) {
    return Scene::FindInChildren(Scene::FindPopup(popup), name);
  }
  static bool Shown(const std::string& popup, const std::string& name) {
    engine::GameObject* go = Find(popup, name);
    return go && go->activeInHierarchy();
  }
  static std::string Text(const std::string& popup, const std::string& name) {
    engine::GameObject* go = Find(popup, name);
    auto* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The recording stand-in closes, as the player would close the store.
  void CloseStandIn(const std::string& popup) {
    EXPECT_TRUE(Scene::ClosePopup(popup)) << popup;
    Settle();
  }

  // "RewardAds" and the other analytics events, as "name(param_1, param_2, ...)".
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& e : sdk::AnalyticsService::Current().Events()) {
      std::string line = e.name + "(";
      for (size_t i = 0; i < e.parameters.size(); ++i)
        line += (i ? ", " : "") + std::get<std::string>(e.parameters[i].value);
      out.push_back(line + ")");
    }
    return out;
  }
  // The effect clips played since the fixture was set up, in order.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const std::string& call : engine::Audio::Recorder()->calls()) {
      if (!call.starts_with("play ")) continue;
      const size_t name = call.find(' ', 5) + 1;
      out.push_back(call.substr(name, call.find(" loop=") - name));
    }
    return out;
  }
  // The journal's lines that begin with one of the prefixes.
  std::vector<std::string> Heard(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> out;
    for (const std::string& line : journal)
      for (std::string_view p : prefixes)
        if (line.starts_with(p)) {
          out.push_back(line);
          break;
        }
    return out;
  }

  Journal journal;
  Data::Root* data = nullptr;
  engine::GameObject* popups = nullptr;
};

}  // namespace popup_testing
