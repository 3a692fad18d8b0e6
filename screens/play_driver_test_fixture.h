#pragma once
// Test fixture for the level-play screen: the real main scene "Play" with the game's screens, booted
// on small data (three packages of 3, 1 and 12 levels of two plain rows each) over a store in a
// temporary file, with the wall clock fixed and analytics ready. The popups the screen opens are
// stand-ins of this fixture: each journals its opening with its parameter ("ContinuePopup(0)") and
// waits until the test answers it with a result, as the real popup would close. The tutorial popup is
// the game's own: a level that starts with a tutorial has it closed as the player's tap closes it.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/level.h"
#include "data/root.h"
#include "engine/date_time.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/resources.h"
#include "platform/hf_pool_settings_asset.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "platform/sound_settings_asset.h"
#include "platform/wallet.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "puzzle/score_info.h"
#include "scene/handler_roles.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "scene/widget_templates.h"
#include "screens/bubble_items.h"
#include "scene/scene_params.h"
#include "screens/challenge_popups.h"
#include "screens/clear_type.h"
#include "screens/continue_popup_handler.h"
#include "screens/fail_popup_handler.h"
#include "screens/pause_result.h"
#include "screens/picture_shot.h"
#include "screens/play_scene_handler.h"
#include "screens/screens_templates.h"
#include "screens/tutorial_popup.h"
#include "screens/weekend_quest_popups.h"
#include "sdk/analytics_service.h"
#include "sdk/dependency_check.h"

namespace screens_testing {

using Journal = std::vector<std::string>;
using CONTINUEPOPUP_RESULT = ContinuePopupHandler::CONTINUEPOPUP_RESULT;
using FAILPOPUP_RESULT = FailPopupHandler::FAILPOPUP_RESULT;

// A popup that journals what it was opened with and closes only when the test answers it.
class AnswerPopup : public engine::Component, public IPopupWnd {
 public:
  AnswerPopup(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {
    RegisterHandlerMessages(this);
  }
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override { journal_->push_back(name_ + "(" + Describe(param) + ")"); }
  void OnLeavePopup() override {}

  static std::string Describe(const std::any& p) {
    if (const int* n = std::any_cast<int>(&p)) return std::to_string(*n);
    if (const bool* b = std::any_cast<bool>(&p)) return *b ? "true" : "false";
    if (const auto* k = std::any_cast<BubbleItems>(&p)) return std::to_string(static_cast<int>(*k));
    if (const std::string* s = std::any_cast<std::string>(&p)) return *s;
    if (const auto* l = std::any_cast<Data::Level*>(&p)) return *l ? "Level_" + std::to_string((*l)->levelNumber + 1) : "null";
    if (const auto* s = std::any_cast<std::shared_ptr<ScoreInfo>>(&p))
      return *s ? std::to_string((*s)->score) + "/" + std::to_string((*s)->star) : "null";
    if (const auto* t = std::any_cast<WEEKEND_QUEST_ALERT_TYPE>(&p))
      return *t == WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT ? "QUEST_ALERT" : "QUEST_COMPLETE";
    if (const auto* t = std::any_cast<WEEKEND_QUEST_TYPE>(&p)) return *t == WEEKEND_QUEST_TYPE::UNIT ? "UNIT" : "ALL";
    if (const auto* t = std::any_cast<CHALLENGE_TYPE>(&p))
      return *t == CHALLENGE_TYPE::PLAY ? "PLAY" : *t == CHALLENGE_TYPE::CONTINUE ? "CONTINUE" : "RETRY";
    if (const auto* t = std::any_cast<CHALLENGE_ALERT_TYPE>(&p)) return *t == CHALLENGE_ALERT_TYPE::COMPLETE ? "COMPLETE" : "START";
    if (const auto* d = std::any_cast<ParamDictionary>(&p)) {
      std::string out;
      for (const auto& [key, value] : *d) out += (out.empty() ? "" : ",") + key + ":" + Describe(value);
      return out;
    }
    if (const auto* v = std::any_cast<std::vector<std::any>>(&p)) {
      std::string out = "[";
      for (size_t i = 0; i < v->size(); ++i) out += (i ? "," : "") + Describe((*v)[i]);
      return out + "]";
    }
    if (std::any_cast<engine::GameObject*>(&p)) return "";  // no parameter: the popup's own object
    return "?";
  }

 private:
  Journal* journal_;
  std::string name_;
};

class PlayDriverTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kMoves = 20;
  // The popups the play screen opens; this fixture stands in for each.
  static constexpr const char* kPopups[] = {"ReadyRibbonPopup", "ClearPopup",     "ContinuePopup",
                                            "FailPopup",        "MoreBubblesPopup", "SettingPopup",
                                            "SpecialOfferPopup", "WeekendQuestPopup", "WeekendQuestAlertPopup",
                                            "ItemStorePopup",   "ChallengePopup",   "ChallengeAlertPopup"};

  void SetUp() override {
    PlatformTest::SetUp();
    logs = std::make_unique<engine::LogCapture>();
    dataFile_ = StorePath() + ".data";
    std::string error;
    ASSERT_TRUE(Data::DataFile::WriteReplacing(dataFile_, Data::DataBuilder::Encode(*MakeRoot()), error)) << error;
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    Hollyfen::RegisterModuleContextTemplate();
    Hollyfen::RegisterSoundSettingsAsset();
    Hollyfen::RegisterPoolSettingsAsset();
    RegisterWidgetTemplates();
    RegisterSceneTemplates();
    RegisterPuzzleTemplates();
    RegisterPuzzleEffectTemplates();
    RegisterScreensTemplates();
    RegisterAnswerPopups();
    BeforeScene();
    PlayEngineScene::Register();
    ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_));
    ASSERT_NE(engine::SceneManager::LoadScene(PlayEngineScene::kName), nullptr);
    Frames(1);
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);  // after the platform's start, which clears it
    ASSERT_TRUE(StepUntil([] { return Entered("PlayScene"); }));
  }
  // More content of a test's own, registered before the main scene loads.
  virtual void BeforeScene() {}

  void TearDown() override {
    logs.reset();
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }

  // Package n has these many levels; every level two rows of the three first colours.
  static std::unique_ptr<Data::Root> MakeRoot() {
    auto root = std::make_unique<Data::Root>();
    root->userdata->key = "userdata";
    const int sizes[] = {3, 1, 12};
    for (int p = 0; p < 3; ++p) {
      auto package = std::make_unique<Data::Package>();
      package->name = "P" + std::to_string(p + 1);
      package->key = "packages." + *package->name;
      for (int l = 0; l < sizes[p]; ++l) {
        auto level = std::make_unique<Data::Level>();
        level->key = *package->key + ".levels." + std::to_string(l);
        level->num = l;
        for (int y = 0; y < 2; ++y)
          for (int x = 0; x < 10; ++x) level->bubbles.push_back({x, y, (x / 2 + y) % 3, 0});
        level->boardCondition.color = {0, 1, 2};
        level->boardCondition.starScore = {100, 200, 300};
        level->boardCondition.moveCount = kMoves;
        package->levels.push_back(std::move(level));
      }
      root->packages.push_back(std::move(package));
    }
    root->NumberLevels();
    return root;
  }

  void RegisterAnswerPopups() {
    for (const char* name : kPopups) {
      engine::Resources::RegisterTemplate(name, [this, name](engine::GameObject& root) {
        root.transform().SetLocalPosition({500, 0, 0});
        engine::GameObject::Create("cam", &root)->AddComponent<engine::Camera>()->SetEnabled(false);
        engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
        root.AddComponent<AnswerPopup>(&popups, name);
      });
      const auto& members = PlayEngineScene::Members(PlayEngineScene::Role::Popup);
      if (std::find(members.begin(), members.end(), name) == members.end())
        PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, name);
    }
  }

  // ----- time -----

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kFrame));
      engine::Engine::Get().Step(kFrame);
    }
  }
  template <class Done>
  static bool StepUntil(Done done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  static bool Entered(std::string_view screen) {
    return Scene::CurrentScene() && Scene::CurrentScene()->name() == screen && !Scene::IsChangingScene();
  }

  // ----- the screen -----

  static PlaySceneHandler* Handler() {
    engine::GameObject* screen = Scene::FindScene("PlayScene");
    return screen ? screen->GetComponent<PlaySceneHandler>() : nullptr;
  }
  static PuzzleCtrl* Pc() { return Handler() ? Handler()->puzzleCtrl.get() : nullptr; }
  static Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }
  static Data::Level* LevelAt(int package, int level) { return Root()->packages[package]->levels[level].get(); }
  static std::string MoveLabel() { return Handler()->remainCount->text(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  // Waits for the ready ribbon of the level loading now and answers it: play begins, and once the
  // tutorials the start shows are closed, the launcher is free. The popups that opened with the start
  // are left in the journal.
  void StartLevel() {
    ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); }));
    popups.clear();
    Answer("ReadyRibbonPopup", {});
    for (int i = 0; i < 3 && TutorialShown(); ++i) CloseTutorial();
    ASSERT_EQ(Pc()->State(), GAMESTATE::PLAY);
    ASSERT_EQ(Pc()->shooterState, ShooterState::Stay);
  }
  // Loads the level of `package` and `level` on the screen, as the clear popup's Next does.
  static void LoadLevelAt(int package, int level) {
    Root()->currentPackage = Root()->packages[package].get();
    Root()->currentLevel = LevelAt(package, level);
    if (PlaySceneHandler::isProgressLevel) Handler()->EndStage(false, -1);
    Handler()->DoDataExchange();
  }
  // Plays that level from its start.
  void Play(int package, int level) {
    LoadLevelAt(package, level);
    StartLevel();
    popups.clear();
    ForgetEvents();
  }
  // The level's moves run out: the controller fails it.
  static void Fail() {
    Pc()->remainCount = 0;
    Pc()->ExecuteFail();
    Frames(1);
  }
  // The controller reports the level cleared with that score and stars.
  static void Clear(int score, int stars) {
    Pc()->scoreInfo->score = score;
    Pc()->scoreInfo->star = stars;
    Pc()->EndGame();
    Frames(1);
  }

  // ----- popups -----

  // Closes the open popup `name` with `result`, as its handler would.
  static void Answer(const std::string& name, std::any result) {
    ASSERT_TRUE(Scene::IsPopupOpen(name)) << name << " is not open";
    ASSERT_TRUE(Scene::ClosePopup(name, std::move(result))) << name;
    Frames(2);
  }
  // The popups opened since the last call.
  Journal Take() { return std::exchange(popups, {}); }

  // ----- tutorials -----

  static TutorialPopupHandler* Tutorial() {
    engine::GameObject* popup = Scene::FindPopup(TutorialPopupHandler::kName);
    return popup ? popup->GetComponent<TutorialPopupHandler>() : nullptr;
  }
  static bool TutorialShown() { return Scene::IsPopupOpen(TutorialPopupHandler::kName); }
  // The tutorial popup's tap, once it has finished opening; the close (and what it leads to) has run.
  static void CloseTutorial() {
    ASSERT_TRUE(StepUntil([] { return Tutorial() && Tutorial()->isCloseable; })) << "no tutorial to close";
    Tutorial()->Close();
    ASSERT_TRUE(StepUntil([] { return !Scene::IsPopupClosing(); }));
    Frames(1);
  }

  // The frame drawn 40 frames on, kept as a picture beside the test for a person to look at.
  static void SavePicture(engine::HeadlessRenderBackend* backend, const std::string& file) {
    Frames(40);
    picture_testing::SaveShot(*backend, file);
  }

  // ----- analytics -----

  // "Use_Item[Continue,Level_1]" for each event of the names; the stage's seconds are left out.
  static Journal Events(std::initializer_list<std::string_view> names) {
    Journal out;
    for (const sdk::AnalyticsService::Event& e : sdk::AnalyticsService::Current().Events()) {
      if (std::find(names.begin(), names.end(), e.name) == names.end()) continue;
      std::string line = e.name + "[";
      for (size_t i = 0; i < e.parameters.size(); ++i) {
        if (e.name == "clearinfo" && i == 1) continue;
        const auto* text = std::get_if<std::string>(&e.parameters[i].value);
        line += (line.back() == '[' ? "" : ",") + (text ? *text : std::string("?"));
      }
      out.push_back(line + "]");
    }
    return out;
  }
  static void ForgetEvents() { sdk::AnalyticsService::Current().ClearEvents(); }

  Journal popups;
  std::unique_ptr<engine::LogCapture> logs;

 private:
  std::string dataFile_;
};

}  // namespace screens_testing
