// The ready popup in the running game: with the first level cleared the game starts on the level
// map, where a tap on level 2's ball opens its ready popup; the popup's play starts that level. Touches go in as the window's would. The popup's picture
// is kept beside the test ("ready_popup_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_input.h"
#include "app/game_loop.h"
#include "data/data_container.h"
#include "data/root.h"
#include "engine/engine_scene.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/headless_render_backend.h"
#include "engine/sdl/screenshot.h"
#include "engine/render/camera.h"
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
constexpr engine::Vector2 kPopupPlayButton{320, 353};

class ReadyPopupInGame : public Hollyfen::testing::PlatformTest {
 protected:
  template <class Done>
  bool StepUntil(Done done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) engine::Engine::Get().Step(kFrame);
    return done();
  }
  static bool Settled() { return Scene::CurrentScene() && !Scene::IsChangingScene() && !Scene::IsPopupShowing(); }
};

TEST_F(ReadyPopupInGame, TheMapsPlayOpensTheReadyPopupWhosePlayStartsTheLevel) {
  using engine::PlayerPrefs;
  PlayerPrefs::SetString("packages.Episode1", R"({"isClear":false,"locked":false})");
  PlayerPrefs::SetString("packages.Episode1.levels.0",
                         R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":2,"bestScore":900})");
  PlayerPrefs::SetString("packages.Episode1.levels.1",
                         R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
  sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  engine::HeadlessRenderBackend* backend = engine::HeadlessRenderBackend::Install();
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
  const engine::Vector3 at = cam->WorldToScreenPoint(ball->transform().position());
  engine::Input::PushTap({at.x, at.y});
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyPopup") && Settled(); }));
  std::string error;
  auto img = engine::sdl::Screenshot::RenderOffscreen(backend->lastFrame(), 640, 960, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_TRUE(img->Save("ready_popup_in_game.png", &error)) << error;

  engine::Input::PushTap(kPopupPlayButton);
  ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "PlayScene"; }));
  EXPECT_FALSE(Scene::IsPopupOpen());
  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  ASSERT_TRUE(data && data->currentLevel);
  EXPECT_EQ(data->currentLevel->levelNumber, 1);
}

}  // namespace
}  // namespace app
