// The ready popup in the running game: with the first level cleared the game starts on the level
// map, where a tap on level 2's ball opens its ready popup; the popup's play starts that level. Touches go in as the window's would. The popup's picture
// is kept beside the test ("ready_popup_in_game.png") for a person to look at.
#include <gtest/gtest.h>

#include "app/game_run_fixture.h"
#include "data/data_container.h"
#include "data/root.h"
#include "scene/scene.h"

namespace app {
namespace {

// Screen pixels from the bottom left of the 640 x 960 picture.
constexpr engine::Vector2 kPopupPlayButton{320, 353};

using ReadyPopupInGame = GameRun;

TEST_F(ReadyPopupInGame, TheMapsPlayOpensTheReadyPopupWhosePlayStartsTheLevel) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
  ASSERT_NO_FATAL_FAILURE(OpenReadyPopup(1));
  ShotBesideTheTest("ready_popup_in_game.png");

  engine::Input::PushTap(kPopupPlayButton);
  ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene()->name() == "PlayScene"; }));
  EXPECT_FALSE(Scene::IsPopupOpen());
  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  ASSERT_TRUE(data && data->currentLevel);
  EXPECT_EQ(data->currentLevel->levelNumber, 1);
}

}  // namespace
}  // namespace app
