// The tutorial and the pause panel in the game as a player meets them: the game's own content boots into
// level 1, whose aiming lesson comes up over the level; a tap anywhere closes it and frees the launcher;
// the pause button opens the pause panel, the music switch turns the music off and on again, and Resume
// goes back to the level. From the level map the settings button opens the settings panel.
// Pictures of the lesson, the pause panel and the settings panel are kept in $GW_SHOT_DIR when it is set.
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
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/setting_popup.h"
#include "screens/tutorial_popup.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Hollyfen::HFSoundHelper;

class PauseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gw-pause-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Engine::Reset();
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.sqlite").string()));
    engine::Application::SetHeadless(true);
    SetUpScreen(640, 960);
    DataFolders::ForThisGame(dir.string()).Use();
    engine::sdl::OffscreenRasteriser::Install();
    engine::HeadlessRenderBackend::Install();
    RegisterContent();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::PlayerPrefs::CloseWithoutSaving();
    fs::remove_all(dir);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step(1.0f / 60);
  }
  template <class Done>
  static bool Until(Done done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // A finger on the object, as a player's tap.
  static void Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Camera* cam = Scene::FindCameraForObject(target);
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 at = cam->WorldToScreenPoint(target->transform().position());
    engine::Input::PushTap({at.x, at.y});
    Frames(4);
  }
  static engine::GameObject* InPopup(const char* popup, const char* name) {
    engine::GameObject* root = Scene::FindPopup(popup);
    return root ? root->FindDescendant(name) : nullptr;
  }
  static std::string Icon(const char* name) {
    engine::GameObject* go = InPopup(SettingPopupHandler::kName, name);
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool Settled() { return !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }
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

TEST_F(PauseRun, ALevelsLessonThePausePanelWithItsMusicSwitchAndTheSettingsFromTheMap) {
  // A fresh install starts in level 1, with its lesson once the board has come in.
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(TutorialPopupHandler::kName) && Settled(); }));
  engine::GameObject* play = Scene::CurrentScene();
  ASSERT_EQ(play, Scene::FindScene("PlayScene"));
  PuzzleCtrl* pc = play->GetComponent<PuzzleCtrl>();
  ASSERT_NE(pc, nullptr);
  EXPECT_NE(pc->shooterState, ShooterState::Stay) << "the launcher waits for the lesson";
  Frames(60);
  Shot("tutorial_level1.png");
  Tap(InPopup(TutorialPopupHandler::kName, "smallBg"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen(TutorialPopupHandler::kName) && Settled(); }, 60));
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);

  // Pause, music off and on again (the director's theme comes on), resume.
  Tap(play->FindDescendant("btnPause"));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  Shot("pause.png");
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_off");
  Frames(60);
  EXPECT_FALSE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_on");
  EXPECT_TRUE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_resume"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  EXPECT_EQ(Scene::CurrentScene(), play);
  EXPECT_EQ(pc->State(), GAMESTATE::PLAY);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HFSoundHelper::enableBGMKey, -1), 1);

  // Quit to the map; its settings button opens the settings panel.
  Tap(play->FindDescendant("btnPause"));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  Tap(InPopup(SettingPopupHandler::kName, "setting_quit"));
  ASSERT_TRUE(Until([] { return Scene::CurrentScene() == Scene::FindScene("LevelScene") && !Scene::IsChangingScene(); }));
  Tap(Scene::CurrentScene()->FindDescendant("btn_setting"));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  EXPECT_FALSE(Scene::FindPopup(SettingPopupHandler::kName)->GetComponent<SettingPopupHandler>()->isPause());
  Shot("settings.png");
}

}  // namespace
}  // namespace app
