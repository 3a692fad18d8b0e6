#include "app/frame_loop.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/png_image.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string err;
};

// The real executable with its own data directory; `env` goes before it (variables to set or drop).
Outcome RunGame(const std::string& env, const std::string& args) {
  fs::path dir = fs::temp_directory_path() / ("gw-frames-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string errFile = (dir / "stderr.txt").string();
  std::string cmd = "env " + env + " " + GLEAMWHIRL_EXE + " --data-dir " + (dir / "data").string() + " " + args +
                    " >/dev/null 2>" + errFile;
  int status = std::system(cmd.c_str());
  Outcome r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  return r;
}

fs::path Shot(const char* name) { return fs::temp_directory_path() / ("gw-frames-" + std::to_string(::getpid()) + name); }

TEST(GameExecutable, TakesAScreenshotOfFrameNHeadlessAtTheWindowSize) {
  fs::path png = Shot("-headless.png");
  Outcome r = RunGame("", "--headless --frames 5 --window 320x480 --screenshot " + png.string());
  ASSERT_EQ(r.code, 0) << r.err;
  std::string error;
  auto img = engine::sdl::PngImage::Load(png.string(), &error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width(), 320);
  EXPECT_EQ(img->height(), 480);
  fs::remove(png);
}

TEST(GameExecutable, WithoutADisplaySaysSoAndRunsHeadless) {
  Outcome r = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 3");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("gleamwhirl: no display found; running headless"), std::string::npos) << r.err;
}

TEST(GameExecutable, RunsInAWindowOnSdlsDummyDisplay) {
  fs::path png = Shot("-window.png");
  Outcome r = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--frames 5 --screenshot " + png.string());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("running headless"), std::string::npos) << r.err;
  auto img = engine::sdl::PngImage::Load(png.string());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width(), 640);
  EXPECT_EQ(img->height(), 960);
  fs::remove(png);
}

TEST(GameExecutable, AScreenshotThatCannotBeSavedFailsTheRun) {
  struct Case {
    std::string args, error;
  };
  const Case cases[] = {
      {"--headless --frames 2 --screenshot /nonexistent-dir/x.png", "gleamwhirl: screenshot not saved: cannot write '/nonexistent-dir/x.png'"},
      {"--headless --frames 0 --screenshot " + Shot("-none.png").string(), "gleamwhirl: screenshot not saved: no frame has been drawn yet"},
  };
  for (const Case& c : cases) {
    Outcome r = RunGame("", c.args);
    EXPECT_EQ(r.code, 1) << c.args;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace app
