// The level-play screen in the running game: a fresh start plays the first level, a scripted aim
// shoots a bubble through the game's input, the level's clear is saved and its popup's Next plays
// level 2 on the same screen. The clear is raised through the controller, as its end-of-board check
// does; the board cannot yet be emptied by shots alone (nothing falls). The picture of level 2 is kept
// beside the test ("play_level_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run_fixture.h"
#include "data/data_container.h"
#include "data/root.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene.h"
#include "screens/clear_popup.h"
#include "screens/play_scene_handler.h"

namespace app {
namespace {

// Screen pixels from the bottom left of the 640 x 960 picture: a drag above the launcher to the left.
constexpr engine::Vector2 kAimFrom{320, 360};
constexpr engine::Vector2 kAimTo{60, 360};

using PlayLevelInGame = GameRun;

TEST_F(PlayLevelInGame, TheFirstLevelIsShotAtClearedAndItsNextLevelPlaysOnTheSameScreen) {
  Boot();
  // The ready ribbon closes by itself; the level's first tutorial goes with a tap on it.
  CloseTutorial();
  ASSERT_TRUE(Until(Playing));
  PlaySceneHandler* h = Play();
  PuzzleCtrl* pc = h->puzzleCtrl.get();
  ASSERT_EQ(h->currentlevel->levelNumber, 0);
  const int moves = pc->remainCount;

  engine::Input::PushTouch(0, engine::TouchPhase::Began, kAimFrom);
  Frames(10);
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, kAimTo);
  Frames(10);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, kAimTo);
  ASSERT_TRUE(Until([&] { return pc->remainCount == moves - 1 && Playing(); }));
  EXPECT_EQ(h->remainCount->text(), std::to_string(moves - 1));

  pc->scoreInfo->score = 420;
  pc->scoreInfo->star = 2;
  pc->EndGame();
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(ClearPopupHandler::kName) && Settled(); }));
  EXPECT_NE(engine::PlayerPrefs::GetString("packages.Episode1.levels.0").find(R"("isClear":true)"), std::string::npos);
  EXPECT_NE(engine::PlayerPrefs::GetString("packages.Episode1.levels.1").find(R"("locked":false)"), std::string::npos);
  // The stars, the best badge and the box's bar have played; the picture is kept for a person to look at.
  Frames(150);
  auto* clear = Scene::CurrentPopup()->GetComponent<ClearPopupHandler>();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->score->text(), "420");
  EXPECT_EQ(clear->levelNumber->text(), "Level 1");
  ShotBesideTheTest("clear_popup_in_game.png");
  clear->OnClickNext();

  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  ASSERT_TRUE(Until([&] { return h->currentlevel != nullptr && h->currentlevel->levelNumber == 1 && Playing(); }));
  EXPECT_EQ(Scene::CurrentScene()->name(), PlaySceneHandler::kName);
  ASSERT_TRUE(data && data->currentLevel);
  EXPECT_EQ(data->currentLevel, h->currentlevel);
  EXPECT_EQ(h->info->text(), "Level 2");
  EXPECT_EQ(pc->remainCount, data->currentLevel->boardCondition.moveCount);
  ShotBesideTheTest("play_level_in_game.png");
}

}  // namespace
}  // namespace app
