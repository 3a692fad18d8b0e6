// The level editor in the running game, as a level author reaches it: with the authoring setting on,
// the ready popup's Edit opens the level in the editor; the mouse clears the board, picks blue and
// paints a bubble, Save data writes the data file that --check-data reads, and Play play-tests the
// edited level. Without the setting the game holds no editor. The editor's picture is kept beside the
// test ("editor_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/check_data.h"
#include "app/game_input.h"
#include "app/game_loop.h"
#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/resource_file_system.h"
#include "data/root.h"
#include "editor/edit_scene_handler.h"
#include "engine/application.h"
#include "engine/engine_scene.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/sdl/screenshot.h"
#include "platform/hf_pool.h"
#include "platform/platform_test_fixture.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/level_handler.h"
#include "sdk/dependency_check.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60;
// Screen pixels from the bottom left of the 640 x 960 picture.
// The editor's panel buttons, from its layout (the panel's centre is 192 right of the screen's).
constexpr engine::Vector2 kClear{320 + 192, 480 + 150};
constexpr engine::Vector2 kPlay{320 + 192 - 84, 480 + 150};
constexpr engine::Vector2 kSaveData{320 + 192 - 62, 480 + 110};
constexpr engine::Vector2 kBlue{320 + 192 - 20.5f, 480 + 372};

class EditorInGame : public Hollyfen::testing::PlatformTest {
 protected:
  void StartGame(bool authoring) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetString("packages.Episode1", R"({"isClear":false,"locked":false})");
    PlayerPrefs::SetString("packages.Episode1.levels.0",
                           R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":2,"bestScore":900})");
    PlayerPrefs::SetString("packages.Episode1.levels.1",
                           R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
    dataDir_ = std::filesystem::path(StorePath()).parent_path() / "data";
    Data::ResourceFileSystem::SetDataPath(dataDir_.string());
    engine::Application::SetEditor(authoring);
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    backend_ = engine::HeadlessRenderBackend::Install();
    SetUpScreen(640, 960);
    RegisterContent();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
    ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "LevelScene"; }));
    // Level 2's ball, where the map's camera shows it.
    LevelHandler* ball = nullptr;
    for (LevelHandler* b : Hollyfen::HFPool::GetUsingItems<LevelHandler>(LevelHandler::kTemplateName))
      if (b->level && b->level->levelNumber == 1) ball = b;
    ASSERT_NE(ball, nullptr);
    engine::Camera* cam = Scene::FindCameraForObject(ball->gameObject());
    ASSERT_NE(cam, nullptr);
    engine::Input::PushTap(ScreenOf(*cam, ball->transform().position()));
    ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyPopup") && Settled(); }));
  }
  template <class Done>
  bool StepUntil(Done done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) engine::Engine::Get().Step(kFrame);
    return done();
  }
  static bool Settled() { return Scene::CurrentScene() && !Scene::IsChangingScene() && !Scene::IsPopupShowing(); }
  void Tap(engine::Vector2 at) {
    engine::Input::PushTap(at);
    for (int i = 0; i < 3; ++i) engine::Engine::Get().Step(kFrame);
  }
  static engine::Vector2 ScreenOf(const engine::Camera& cam, engine::Vector3 world) {
    const engine::Vector3 p = cam.WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  std::filesystem::path dataDir_;
  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(EditorInGame, TheReadyPopupsEditOpensTheEditorWhoseSaveAndPlayTestUseThePaintedLevel) {
  StartGame(true);
  engine::GameObject* edit = Scene::CurrentPopup()->FindDescendant("btnEdit");
  ASSERT_TRUE(edit && edit->activeInHierarchy());
  Tap(ScreenOf(*Scene::PopupCamera(), edit->transform().position()));
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "EditScene"; }));
  auto& editor = *Scene::CurrentScene()->GetComponent<EditSceneHandler>();
  Data::Root& root = *Data::DataContainer<Data::Root>::instance();
  Data::Level* level = root.packages[0]->levels[1].get();
  ASSERT_EQ(editor.level, level);

  Tap(kClear);
  Tap(kBlue);
  const EditCtrl& ctrl = *editor.editCtrl;
  EXPECT_EQ(ctrl.currentBubble.c, 2);
  Tap(ScreenOf(*ctrl.viewCamera, ctrl.board->transform().TransformPoint(Coordinate::PuzzleToWorld(3, 2))));
  EXPECT_EQ(ctrl.GetBubbles(), (std::vector<Data::Bubble>{{3, 2, 2, 0}}));
  std::string error;
  auto img = engine::sdl::Screenshot::RenderOffscreen(backend_->lastFrame(), 640, 960, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_TRUE(img->Save("editor_in_game.png", &error)) << error;

  Tap(kSaveData);
  const std::string file = Data::DataContainer<Data::Root>::SaveBinaryPath();
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(CheckDataFile(file, out, stderr), 0);
  std::fclose(out);
  const auto bytes = Data::DataFile::ReadBytes(file, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(Data::DataBuilder::Decode<Data::Root>(*bytes)->packages[0]->levels[1]->bubbles,
            (std::vector<Data::Bubble>{{3, 2, 2, 0}}));

  Tap(kPlay);
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "PlayScene"; }));
  EXPECT_EQ(root.currentLevel, level);
  EXPECT_EQ(level->bubbles, (std::vector<Data::Bubble>{{3, 2, 2, 0}}));
}

TEST_F(EditorInGame, WithoutTheAuthoringSettingThereIsNoEditor) {
  StartGame(false);
  EXPECT_EQ(Scene::FindScene("EditScene"), nullptr);
  engine::GameObject* edit = Scene::CurrentPopup()->FindDescendant("btnEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->activeSelf());
}

}  // namespace
}  // namespace app
