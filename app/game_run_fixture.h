#pragma once
// Test fixture for runs of the game as a player plays it: the game's own content booted headless through
// its loading scene on a fresh store in a temporary folder (at a fixed local time), the game's input,
// taps on objects as a finger gives them, and pictures of the frame drawn last, kept in $GW_SHOT_DIR
// when it is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/data_folders.h"
#include "app/game_input.h"
#include "app/game_loop.h"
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
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/demo_purchase_card.h"
#include "screens/tutorial_popup.h"

namespace app {

namespace fs = std::filesystem;

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gw-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Engine::Reset();
    engine::WallClock::SetLocalNow(engine::DateTime(2024, 3, 9, 10, 0, 0));
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.sqlite").string()));
    engine::Application::SetHeadless(true);
    SetUpScreen(640, 960);
    DataFolders::ForThisGame(dir.string()).Use();
    engine::sdl::OffscreenRasteriser::Install();
    engine::HeadlessRenderBackend::Install();
    RegisterContent();
    DemoPurchaseCard::Install();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::PlayerPrefs::CloseWithoutSaving();
    engine::WallClock::UseSystemClock();
    fs::remove_all(dir);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step(1.0f / 60);
  }
  // Frames until `done`, at most `frames`.
  template <class Done>
  static bool Until(Done done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // A finger on the object, as a player's tap.
  static void Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    // The camera of the member (or card) the object belongs to.
    engine::GameObject* cams = target->root()->FindDescendant("cam");
    engine::Camera* cam = Scene::FindCameraForObject(target);
    if (!cam && cams) cam = cams->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 at = cam->WorldToScreenPoint(target->transform().position());
    engine::Input::PushTap({at.x, at.y});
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
  // The picture of the frame just drawn, checked not to be blank.
  void Shot(const std::string& name) {
    const char* keep = std::getenv("GW_SHOT_DIR");
    const fs::path path = (keep && *keep ? fs::path(keep) : dir) / name;
    std::string error;
    ASSERT_TRUE(engine::sdl::Screenshot::SaveLastFrame(path.string(), &error)) << error;
    auto img = engine::sdl::PngImage::Load(path.string());
    ASSERT_TRUE(img);
    std::set<uint32_t> colours;
    for (int y = 0; y < img->height(); y += 4)
      for (int x = 0; x < img->width(); x += 4) colours.insert(img->At(x, y).ToRGBA());
    EXPECT_GT(colours.size(), 8u) << name;
  }

  fs::path dir;
};

}  // namespace app
