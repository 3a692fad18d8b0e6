// The real executable boots as a player sees it: the loading scene, the main scene, the director, and
// the first screen, headless and in a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/sdl/png_image.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// What a finished run left in the player's store, copied out so that two runs can be compared.
struct Stored {
  std::string firstRunTime, firstPackage;
  bool enteredAScreen = false;
};

// The run being inspected has to have exited first. The store is closed without saving because the
// test only reads it, and the next run starts from the same directory.
Stored ReadStore(const fs::path& dir) {
  engine::Engine::Reset();
  EXPECT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.sqlite").string()));
  Stored s{engine::PlayerPrefs::GetString("first_run_time"), engine::PlayerPrefs::GetString("packages.Episode1"),
           engine::PlayerPrefs::HasKey("boottime")};
  engine::PlayerPrefs::CloseWithoutSaving();
  return s;
}

// Distinct colours of the picture: a blank one has one.
size_t Colours(const engine::sdl::PngImage& img) {
  std::set<uint32_t> seen;
  // Every fourth pixel in both directions is enough to tell a drawn screen from a blank one: a
  // 640x960 picture gives 160 by 240 samples.
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4) seen.insert(img.At(x, y).ToRGBA());
  return seen.size();
}

TEST(GameBoot, TheGameBootsIntoItsFirstScreenHeadlessAndInAWindow) {
  const fs::path dir = fs::temp_directory_path() / ("gw-boot-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "first.png";
  // Both runs share one data directory, so the second starts on the first one's store. The result
  // is 0 only when the command exits with 0; its output goes to log.txt.
  auto run = [&](const std::string& env, const std::string& args) {
    const std::string cmd = "env " + env + " " + GLEAMWHIRL_EXE + " --frames 300 --data-dir " + (dir / "data").string() +
                            " --screenshot " + png.string() + " " + args + " >" + (dir / "log.txt").string() + " 2>&1";
    return std::system(cmd.c_str());
  };

  ASSERT_EQ(run("", "--headless"), 0);
  const Stored first = ReadStore(dir / "data");
  EXPECT_TRUE(first.enteredAScreen);
  EXPECT_FALSE(first.firstRunTime.empty());
  EXPECT_EQ(first.firstPackage, R"({"isClear":false,"locked":false})");
  auto img = engine::sdl::PngImage::Load(png.string());
  ASSERT_TRUE(img);
  EXPECT_GT(Colours(*img), 8u);

  // Without this, the second Load could pick up the first run's picture and pass.
  fs::remove(png);
  // SDL's dummy drivers let the windowed path run on a machine with no display or sound device.
  ASSERT_EQ(run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", ""), 0);
  const Stored second = ReadStore(dir / "data");
  EXPECT_EQ(second.firstRunTime, first.firstRunTime);  // once per installation
  img = engine::sdl::PngImage::Load(png.string());
  ASSERT_TRUE(img);
  EXPECT_GT(Colours(*img), 8u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app
