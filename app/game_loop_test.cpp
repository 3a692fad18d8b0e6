#include "app/game_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/hf_pool.h"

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

// The game's settings assets are there from start-up: the pool is the registered "HFPoolSetting".
TEST(GameContent, ThePoolIsTheRegisteredSettingsAsset) {
  engine::Engine::Reset();
  RegisterContent();
  Hollyfen::HFPool* settings = engine::Resources::Load<Hollyfen::HFPool>("HFPoolSetting");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(&Hollyfen::HFPool::Instance(), settings);
  engine::Engine::Reset();
}

}  // namespace
}  // namespace app
