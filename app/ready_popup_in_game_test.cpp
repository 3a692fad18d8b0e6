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
#include "app/map_game_test_fixture.h"
#include "platform/platform_test_fixture.h"
#include "scene/scene.h"
#include "scene/scene_templates.h"
#include "screens/level_handler.h"
#include "sdk/dependency_check.h"

namespace app {
namespace {

// Screen pixels from the bottom left of the 640 x 960 picture.
constexpr engine::Vector2 kPopupPlayButton{320, 353};

class ReadyPopupInGame : public map_testing::MapGameTest {};

TEST_F(ReadyPopupInGame, TheMapsPlayOpensTheReadyPopupWhosePlayStartsTheLevel) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheMap());
  ASSERT_NO_FATAL_FAILURE(OpenReadyPopup(1));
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
