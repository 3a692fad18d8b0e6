#pragma once
// Test fixture for runs of the whole game as a player plays it: the game's own content booted headless
// through its loading scene on a fresh store in the test's temporary folder (at a fixed local time),
// the game's input, taps as a finger gives them, and pictures of the frame drawn last. A test writes
// what the player has done into the store (ClearLevels) before it boots the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/data_folders.h"
#include "app/game_input.h"
#include "app/game_loop.h"
#include "data/level.h"
#include "engine/application.h"
#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "platform/hf_pool.h"
#include "platform/platform_test_fixture.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/demo_purchase_card.h"
#include "screens/level_handler.h"
#include "screens/play_scene_handler.h"
#include "screens/tutorial_popup.h"

namespace app {

namespace fs = std::filesystem;

class GameRun : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    PlatformTest::SetUp();
    engine::WallClock::SetLocalNow(engine::DateTime(2024, 3, 9, 10, 0, 0));
  }

  // The first `count` levels of the first package cleared (two stars each) and the next one open, as
  // the game stores them.
  static void ClearLevels(int count) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetString("packages.Episode1", R"({"isClear":false,"locked":false})");
    for (int i = 0; i < count; ++i)
      PlayerPrefs::SetString("packages.Episode1.levels." + std::to_string(i),
                             R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":2,"bestScore":900})");
    PlayerPrefs::SetString("packages.Episode1.levels." + std::to_string(count),
                           R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
  }
  // Starts the game as its executable does, headless; the first frame is the test's to step.
  void Boot() {
    engine::Application::SetHeadless(true);
    engine::HeadlessRenderBackend::Install();
    engine::sdl::OffscreenRasteriser::Install();
    SetUpScreen(640, 960);
    DataFolders::ForThisGame(Folder().string()).Use();
    RegisterContent();
    DemoPurchaseCard::Install();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
  }
  // Boots a player who has cleared the first `cleared` levels, so the game starts on the level map;
  // fails the test when it does not get there.
  void StartOnTheMap(int cleared = 1) {
    ClearLevels(cleared);
    Boot();
    ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene()->name() == "LevelScene"; }));
  }
  // Taps the ball of the level with that running number where the map's camera shows it, and waits
  // for its ready popup.
  void OpenReadyPopup(int levelNumber) {
    LevelHandler* ball = nullptr;
    for (LevelHandler* b : Hollyfen::HFPool::GetUsingItems<LevelHandler>(LevelHandler::kTemplateName))
      if (b->level && b->level->levelNumber == levelNumber) ball = b;
    ASSERT_NE(ball, nullptr);
    engine::Input::PushTap(ScreenOf(ball->gameObject()));
    ASSERT_TRUE(Until([] { return Scene::IsPopupOpen("ReadyPopup") && Settled(); }));
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kFrame);
  }
  // Frames until `done`, at most `frames`.
  template <class Done>
  static bool Until(Done done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  static bool Settled() {
    return Scene::CurrentScene() && !Scene::IsChangingScene() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing();
  }
  static PlaySceneHandler* Play() {
    engine::GameObject* screen = Scene::FindScene(PlaySceneHandler::kName);
    return screen ? screen->GetComponent<PlaySceneHandler>() : nullptr;
  }
  // On the play screen with no popup, the board in and the launcher loaded: a shot can go.
  static bool Playing() {
    PlaySceneHandler* h = Play();
    const PuzzleCtrl* pc = h ? h->puzzleCtrl.get() : nullptr;
    return Settled() && !Scene::IsPopupOpen() && pc && pc->State() == GAMESTATE::PLAY &&
           pc->shooterState == ShooterState::Stay;
  }

  // Where the camera that draws the object (its screen's, popup's or card's) shows it, in screen pixels
  // from the bottom left.
  static engine::Vector2 ScreenOf(engine::GameObject* target) {
    engine::Camera* cam = target ? Scene::FindCameraForObject(target) : nullptr;
    if (!cam && target)
      if (engine::GameObject* cams = target->root()->FindDescendant("cam")) cam = cams->GetComponent<engine::Camera>();
    EXPECT_NE(cam, nullptr) << (target ? target->name() : "no object");
    return cam ? ScreenOf(*cam, target->transform().position()) : engine::Vector2{-1, -1};
  }
  static engine::Vector2 ScreenOf(const engine::Camera& cam, engine::Vector3 world) {
    const engine::Vector3 at = cam.WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  // A finger on the object, as a player's tap.
  static void Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    TapAt(ScreenOf(target));
  }
  static void TapAt(engine::Vector2 at) {
    engine::Input::PushTap(at);
    Frames(4);
  }
  // A level's tutorial, tapped away once it has opened, as a player does.
  static void CloseTutorial() {
    ASSERT_TRUE(Until([] {
      engine::GameObject* popup = Scene::CurrentPopup();
      auto* tutorial = popup ? popup->GetComponent<TutorialPopupHandler>() : nullptr;
      return tutorial && tutorial->isCloseable;
    }));
    Tap(InPopup(TutorialPopupHandler::kName, "small"));
    ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen(TutorialPopupHandler::kName) && !Scene::IsPopupClosing(); }));
  }
  static engine::GameObject* InPopup(const char* popup, const char* name) {
    engine::GameObject* root = Scene::FindPopup(popup);
    return root ? root->FindDescendant(name) : nullptr;
  }
  static std::string Text(engine::GameObject* go) {
    const engine::TextMesh* text = go ? go->GetComponent<engine::TextMesh>() : nullptr;
    return text ? text->text() : "<none>";
  }

  // The picture of the frame just drawn, kept in $GW_SHOT_DIR when it is set; checked not to be blank.
  void Shot(const std::string& name) {
    const char* keep = std::getenv("GW_SHOT_DIR");
    SaveShot((keep && *keep ? fs::path(keep) : Folder()) / name);
  }
  // The same, kept beside the test for a person to look at.
  void ShotBesideTheTest(const std::string& name) { SaveShot(name); }

  fs::path Folder() const { return fs::path(StorePath()).parent_path(); }

 private:
  static void SaveShot(const fs::path& path) {
    std::string error;
    ASSERT_TRUE(engine::sdl::Screenshot::SaveLastFrame(path.string(), &error)) << error;
    auto img = engine::sdl::PngImage::Load(path.string());
    ASSERT_TRUE(img);
    std::set<uint32_t> colours;
    for (int y = 0; y < img->height(); y += 4)
      for (int x = 0; x < img->width(); x += 4) colours.insert(img->At(x, y).ToRGBA());
    EXPECT_GT(colours.size(), 8u) << path;
  }
};

}  // namespace app
