/*
 * Runs the built game as a child process and judges it by its exit code, its stderr and the files
 * it leaves. RunGame launches it and collects the first two, Shot names the output files, and
 * FrameLines picks the frame rows out of a statistics file. Temporary names carry the test's
 * process id, so test processes running side by side do not share them.
 */
#include "app/frame_loop.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
  // Runs within one test process share this directory and its data folder; stderr.txt is
  // overwritten by each run.
  fs::path dir = fs::temp_directory_path() / ("gw-frames-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string errFile = (dir / "stderr.txt").string();
  // The shell splits this line at spaces, so paths and arguments must not contain them. The
  // variables given to env change only the child's environment, not the test's own.
  std::string cmd = "env " + env + " " + GLEAMWHIRL_EXE + " --data-dir " + (dir / "data").string() + " " + args +
                    " >/dev/null 2>" + errFile;
  int status = std::system(cmd.c_str());
  Outcome r;
  // std::system returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
  // 256 and has to be unpacked. An end that was not a normal exit becomes -1.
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
  // With these three variables dropped, SDL is not told of any display or driver. The run does not
  // ask for --headless, yet it must still end with code 0.
  Outcome r = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 3");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("gleamwhirl: no display found; running headless"), std::string::npos) << r.err;
}

TEST(GameExecutable, RunsInAWindowOnSdlsDummyDisplay) {
  fs::path png = Shot("-window.png");
  Outcome r = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--frames 5 --screenshot " + png.string());
  ASSERT_EQ(r.code, 0) << r.err;
  // A silent fallback would also produce a picture, so the missing message is what shows that the
  // window path ran.
  EXPECT_EQ(r.err.find("running headless"), std::string::npos) << r.err;
  auto img = engine::sdl::PngImage::Load(png.string());
  ASSERT_TRUE(img);
  // No --window is passed here, so this is the default size.
  EXPECT_EQ(img->width(), 640);
  EXPECT_EQ(img->height(), 960);
  fs::remove(png);
}

// The per-frame lines of a --frame-stats file: every line that is neither a comment nor a "key: value".
std::vector<std::string> FrameLines(const std::string& text) {
  // A row such as "0.5123 1.200 1.300 1" is kept; "frames: 40" is dropped for its colon and the
  // column heading for its leading hash.
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.find(':') == std::string::npos) out.push_back(line);
  return out;
}

TEST(GameExecutable, WritesItsFrameStatisticsAtQuitAndTheScreenshotStillComes) {
  struct Case {
    std::string env, args, mode;
  };
  // The window case expects the renderer line directly after the mode line; a headless report has
  // no renderer line.
  const Case cases[] = {
      {"", "--headless", "mode: headless\n"},
      {"SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "", "mode: window\nrenderer: software\n"},
  };
  for (const Case& c : cases) {
    fs::path stats = Shot("-stats.txt"), png = Shot("-stats.png");
    Outcome r = RunGame(c.env, c.args + " --frames 40 --frame-stats " + stats.string() + " --screenshot " + png.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(stats);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    EXPECT_NE(text.find(c.mode), std::string::npos) << text.substr(0, 400);
    // The leading newline ties each key to the start of a line, so "frames: 40" cannot match
    // inside a longer key or the heading.
    for (const char* key : {"\nlaunch_to_first_frame: ", "\nlaunch_to_first_screen: ", "\nframes: 40\n", "\nframe_cpu_p99: ",
                            "\nresident_kb: ", "\nthreads: "})
      EXPECT_NE(text.find(key), std::string::npos) << key;
    // A time that was never recorded is printed as -1.0, which this prefix matches.
    EXPECT_EQ(text.find("launch_to_first_screen: -1"), std::string::npos) << "the first screen came within 40 frames";
    EXPECT_EQ(FrameLines(text).size(), 40u);
    EXPECT_TRUE(fs::exists(png));
    fs::remove(stats);
    fs::remove(png);
  }
}

TEST(GameExecutable, AFrameStatisticsFileThatCannotBeWrittenFailsTheRun) {
  Outcome r = RunGame("", "--headless --frames 2 --frame-stats /nonexistent-dir/stats.txt");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("gleamwhirl: frame statistics not saved: cannot write '/nonexistent-dir/stats.txt'"),
            std::string::npos)
      << r.err;
}

TEST(GameExecutable, AScreenshotThatCannotBeSavedFailsTheRun) {
  struct Case {
    std::string args, error;
  };
  // The two cases fail for different reasons: the first has a picture but no folder to put it in,
  // the second has a usable folder but ran zero frames.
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
