// The level-play screen in the running game: a fresh start plays the first level, a scripted aim
// shoots a bubble through the game's input, the level's clear is saved and its popup's Next plays
// level 2 on the same screen. The clear is raised through the controller, as its end-of-board check
// does; the board cannot yet be emptied by shots alone (nothing falls). The picture of level 2 is kept
// beside the test ("play_level_in_game.png") for a person to look at.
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
#include "platform/platform_test_fixture.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/clear_popup.h"
#include "screens/play_scene_handler.h"
#include "screens/tutorial_popup.h"
#include "sdk/dependency_check.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60;
// Screen pixels from the bottom left of the 640 x 960 picture: a drag above the launcher to the left.
constexpr engine::Vector2 kAimFrom{320, 360};
constexpr engine::Vector2 kAimTo{60, 360};

class PlayLevelInGame : public Hollyfen::testing::PlatformTest {
 protected:
  template <class Done>
  bool StepUntil(Done done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) engine::Engine::Get().Step(kFrame);
    return done();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kFrame);
  }
  static bool Settled() { return Scene::CurrentScene() && !Scene::IsChangingScene() && !Scene::IsPopupShowing(); }
  static PlaySceneHandler* Play() {
    engine::GameObject* screen = Scene::FindScene(PlaySceneHandler::kName);
    return screen ? screen->GetComponent<PlaySceneHandler>() : nullptr;
  }
  static bool Playing() {
    PlaySceneHandler* h = Play();
    PuzzleCtrl* pc = h ? h->puzzleCtrl.get() : nullptr;
    return Settled() && !Scene::IsPopupOpen() && pc && pc->State() == GAMESTATE::PLAY &&
           pc->shooterState == ShooterState::Stay;
  }
};

TEST_F(PlayLevelInGame, TheFirstLevelIsShotAtClearedAndItsNextLevelPlaysOnTheSameScreen) {
  sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
  engine::HeadlessRenderBackend* backend = engine::HeadlessRenderBackend::Install();
  SetUpScreen(640, 960);
  RegisterContent();
  engine::SceneManager::LoadScene(kLoadingSceneName);
  InstallGameInput();
  // The ready ribbon closes by itself; the level's first tutorial goes with a tap on it.
  ASSERT_TRUE(StepUntil([] {
    engine::GameObject* popup = Scene::CurrentPopup();
    auto* tutorial = popup ? popup->GetComponent<TutorialPopupHandler>() : nullptr;
    return tutorial && tutorial->isCloseable;
  }));
  engine::Input::PushTap({320, 480});
  ASSERT_TRUE(StepUntil([] { return Playing(); }));
  PlaySceneHandler* h = Play();
  PuzzleCtrl* pc = h->puzzleCtrl.get();
  ASSERT_EQ(h->currentlevel->levelNumber, 0);
  const int moves = pc->remainCount;

  engine::Input::PushTouch(0, engine::TouchPhase::Began, kAimFrom);
  Frames(10);
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, kAimTo);
  Frames(10);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, kAimTo);
  ASSERT_TRUE(StepUntil([&] { return pc->remainCount == moves - 1 && Playing(); }));
  EXPECT_EQ(h->remainCount->text(), std::to_string(moves - 1));

  pc->scoreInfo->score = 420;
  pc->scoreInfo->star = 2;
  pc->EndGame();
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen(ClearPopupHandler::kName) && Settled(); }));
  EXPECT_NE(engine::PlayerPrefs::GetString("packages.Episode1.levels.0").find(R"("isClear":true)"), std::string::npos);
  EXPECT_NE(engine::PlayerPrefs::GetString("packages.Episode1.levels.1").find(R"("locked":false)"), std::string::npos);
  // The stars, the best badge and the box's bar have played; the picture is kept for a person to look at.
  Frames(150);
  auto* clear = Scene::CurrentPopup()->GetComponent<ClearPopupHandler>();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->score->text(), "420");
  EXPECT_EQ(clear->levelNumber->text(), "Level 1");
  std::string shotError;
  auto shot = engine::sdl::Screenshot::RenderOffscreen(backend->lastFrame(), 640, 960, &shotError);
  ASSERT_TRUE(shot) << shotError;
  EXPECT_TRUE(shot->Save("clear_popup_in_game.png", &shotError)) << shotError;
  clear->OnClickNext();

  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  ASSERT_TRUE(StepUntil([&] { return h->currentlevel != nullptr && h->currentlevel->levelNumber == 1 && Playing(); }));
  EXPECT_EQ(Scene::CurrentScene()->name(), PlaySceneHandler::kName);
  ASSERT_TRUE(data && data->currentLevel);
  EXPECT_EQ(data->currentLevel, h->currentlevel);
  EXPECT_EQ(h->info->text(), "Level 2");
  EXPECT_EQ(pc->remainCount, data->currentLevel->boardCondition.moveCount);
  std::string error;
  auto img = engine::sdl::Screenshot::RenderOffscreen(backend->lastFrame(), 640, 960, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_TRUE(img->Save("play_level_in_game.png", &error)) << error;
}

}  // namespace
}  // namespace app
