#include "app/game_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/toolkit_camera.h"
#include "engine/sdl/game_window.h"
#include "events/weekday_challenge_event.h"
#include "events/weekend_quest_event.h"
#include "scene/orientation_observer.h"
#include "scene/play_engine_scene.h"
#include "engine/resources.h"
#include "platform/hf_pool.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Stored {
  std::string uuid, installTime, installed;
  int sessions = 0, todaySessions = 0;
};

Stored ReadStore(const fs::path& dir) {
  engine::Engine::Reset();
  EXPECT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.sqlite").string()));
  Stored s{engine::PlayerPrefs::GetString("UUID"), engine::PlayerPrefs::GetString("InstallTime"),
           engine::PlayerPrefs::GetString("installed"), engine::PlayerPrefs::GetInt("AccumSessionCount"),
           engine::PlayerPrefs::GetInt("DailySessionCount")};
  engine::PlayerPrefs::CloseWithoutSaving();
  return s;
}

// Two runs of the real executable on one data directory: the second sees the profile the first stored.
TEST(GameExecutable, ASecondRunSeesTheStoredProfile) {
  fs::path dir = fs::temp_directory_path() / ("gw-app-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string cmd = std::string(GLEAMWHIRL_EXE) + " --headless --frames 60 --data-dir " + dir.string() + " >" +
                    (dir.string() + ".log") + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  Stored first = ReadStore(dir);
  EXPECT_EQ(first.uuid.size(), 41u);  // a GUID and "_GUID"
  EXPECT_FALSE(first.installTime.empty());
  EXPECT_EQ(first.sessions, 1);
  EXPECT_EQ(first.todaySessions, 1);

  ASSERT_EQ(std::system(cmd.c_str()), 0);
  Stored second = ReadStore(dir);
  EXPECT_EQ(second.uuid, first.uuid);
  EXPECT_EQ(second.installTime, first.installTime);
  EXPECT_EQ(second.installed, first.installed);
  EXPECT_EQ(second.sessions, 2);
  EXPECT_GE(second.todaySessions, 1);  // 2, unless the UTC day changed between the runs
  fs::remove_all(dir);
  fs::remove(dir.string() + ".log");
}

// The player turning the window sideways reaches the game's orientation observer: the layout camera
// goes landscape and the change is announced once the screen has turned; turning back undoes it.
TEST(GameExecutable, TurningTheWindowTurnsTheGame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::Engine::Reset();
  SetUpScreen(640, 960);
  engine::sdl::WindowSettings settings;
  settings.fitToDisplay = false;
  settings.audio = false;
  std::string error;
  auto window = engine::sdl::GameWindow::Open(settings, &error);
  ASSERT_TRUE(window) << error;
  window->AttachTo(engine::Engine::Get());
  engine::SceneManager::Register("Layout", [] { PlayEngineScene::AddLayoutCamera(); });
  engine::SceneManager::LoadScene("Layout");
  std::vector<int> changes;
  OrientationObserver::onChange.Add([&](engine::ScreenOrientation o) { changes.push_back(static_cast<int>(o)); });
  auto* cam = dynamic_cast<engine::ToolkitCamera*>(engine::Camera::main());
  ASSERT_NE(cam, nullptr);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      engine::Engine::Get().Step(1.0f / 60);
    }
  };
  frames(2);
  SDL_SetWindowSize(window->window(), 1200, 800);
  frames(3);
  EXPECT_EQ(OrientationObserver::Orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(cam->nativeResolution(), engine::Vector2(960, 640));
  EXPECT_EQ(window->letterbox().contentWidth, 960);
  SDL_SetWindowSize(window->window(), 800, 1200);
  frames(3);
  EXPECT_EQ(cam->nativeResolution(), engine::Vector2(640, 960));
  EXPECT_EQ(changes, (std::vector<int>{3, 1}));
  window.reset();
  engine::Engine::Reset();
}

// The game's settings assets are there from start-up: the pool is the registered "HFPoolSetting".
TEST(GameContent, ThePoolIsTheRegisteredSettingsAsset) {
  engine::Engine::Reset();
  RegisterContent();
  Hollyfen::HFPool* settings = engine::Resources::Load<Hollyfen::HFPool>("HFPoolSetting");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(&Hollyfen::HFPool::Instance(), settings);
  engine::Engine::Reset();
}

// The puzzle and the screens reach the weekend quest and the weekday challenge through their fronts.
TEST(GameContent, TheLiveEventsStandBehindTheirFrontsFromStartUp) {
  engine::Engine::Reset();
  RegisterContent();
  EXPECT_NE(dynamic_cast<WeekendQuestEvent*>(&QuestHelper::Current()), nullptr);
  EXPECT_NE(dynamic_cast<WeekdayChallengeEvent*>(&ChallengeHelper::Current()), nullptr);
  engine::Engine::Reset();
}

}  // namespace
}  // namespace app
