#pragma once
// Test fixture for the running game on its level map: a player who has cleared level 1 (so the game
// starts on the map), the game's content on the headless renderer, and a tap on a level's ball that
// opens its ready popup, as the window's touches would.

#include <gtest/gtest.h>

#include <memory>

#include "app/game_input.h"
#include "app/game_loop.h"
#include "data/level.h"
#include "engine/engine_scene.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "platform/hf_pool.h"
#include "platform/platform_test_fixture.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/level_handler.h"
#include "sdk/dependency_check.h"

namespace app::map_testing {

class MapGameTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // Boots the game onto the level map; fails the test when it does not get there.
  void StartOnTheMap() {
    using engine::PlayerPrefs;
    PlayerPrefs::SetString("packages.Episode1", R"({"isClear":false,"locked":false})");
    PlayerPrefs::SetString("packages.Episode1.levels.0",
                           R"({"locked":false,"isClear":true,"isGainReward":false,"starCount":2,"bestScore":900})");
    PlayerPrefs::SetString("packages.Episode1.levels.1",
                           R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    backend = engine::HeadlessRenderBackend::Install();
    SetUpScreen(640, 960);
    RegisterContent();
    engine::SceneManager::LoadScene(kLoadingSceneName);
    InstallGameInput();
    ASSERT_TRUE(StepUntil([] { return Settled() && Scene::CurrentScene()->name() == "LevelScene"; }));
  }
  // Taps the ball of the level with that running number where the map's camera shows it, and waits
  // for its ready popup.
  void OpenReadyPopup(int levelNumber) {
    LevelHandler* ball = nullptr;
    for (LevelHandler* b : Hollyfen::HFPool::GetUsingItems<LevelHandler>(LevelHandler::kTemplateName))
      if (b->level && b->level->levelNumber == levelNumber) ball = b;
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
  static engine::Vector2 ScreenOf(const engine::Camera& cam, engine::Vector3 world) {
    const engine::Vector3 p = cam.WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  engine::HeadlessRenderBackend* backend = nullptr;
};

}  // namespace app::map_testing
