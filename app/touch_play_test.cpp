// The real executable played by scripted touches on its first level (once a tap has closed its
// tutorial): a press and a drag above the launcher draw the guide across the empty part of the play
// area, and the release shoots a bubble that flies and lands on the board, the guide gone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/png_image.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::sdl::PngImage;

// By frame 230 the first level's board has slid in, play has started and its tutorial has opened; a
// tap takes the tutorial away, as a player's does, and gives the launcher back.
constexpr const char* kCloseTutorial = "230:down 320,480; 232:up 320,480";
constexpr const char* kAim = "250:down 320,600; 260:move 60,600";
constexpr int kBoardTop = 60, kBoardBottom = 330;   // the board's rows in the first level's picture
constexpr int kBandTop = 340, kBandBottom = 660;     // the empty play area above the launcher's bar
constexpr int kWallsLeft = 40, kWallsRight = 600;    // inside the wall lines at the board's edges
constexpr engine::Color32 kBackdrop{18, 23, 46, 255};  // the play screen's clear colour

class TouchPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("gw-touch-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // A fresh start run for `frames` frames with the touches, and its last frame.
  std::optional<PngImage> Run(const std::string& name, int frames, const std::string& touches) {
    const fs::path shot = root / (name + ".png");
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(GLEAMWHIRL_EXE) +
                      "' --headless --frames " + std::to_string(frames) + " --data-dir '" + (root / name).string() +
                      "' --screenshot '" + shot.string() + "'";
    if (!touches.empty()) cmd += " --touch '" + touches + "'";
    cmd += " >'" + (root / (name + ".log")).string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    return PngImage::Load(shot.string());
  }

  static bool Drawn(engine::Color32 c) {
    return std::abs(c.r - kBackdrop.r) + std::abs(c.g - kBackdrop.g) + std::abs(c.b - kBackdrop.b) > 60;
  }
  // The rows of the band with anything drawn on them between the walls.
  static int RowsDrawn(const PngImage& img, int top, int bottom) {
    int rows = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = kWallsLeft; x < kWallsRight; ++x)
        if (Drawn(img.At(x, y))) {
          ++rows;
          break;
        }
    return rows;
  }
  static int Differing(const PngImage& a, const PngImage& b, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < a.width(); ++x) n += !(a.At(x, y) == b.At(x, y));
    return n;
  }

  fs::path root;
};

TEST_F(TouchPlay, ADragShowsTheGuideAndTheReleaseLandsABubbleOnTheBoard) {
  const std::optional<PngImage> idle = Run("idle", 330, kCloseTutorial);
  const std::string aim = std::string(kCloseTutorial) + "; " + kAim;
  const std::optional<PngImage> aiming = Run("aiming", 280, aim);
  const std::optional<PngImage> shot = Run("shot", 330, aim + "; 270:up 60,600");
  ASSERT_TRUE(idle && aiming && shot);

  EXPECT_EQ(RowsDrawn(*idle, kBandTop, kBandBottom), 0) << "nothing between the board and the launcher";
  EXPECT_GT(RowsDrawn(*aiming, kBandTop, kBandBottom), (kBandBottom - kBandTop) / 3) << "the guide across it";

  EXPECT_EQ(RowsDrawn(*shot, kBandTop, kBandBottom), 0) << "the guide is gone and the bubble has flown";
  EXPECT_GT(Differing(*idle, *shot, kBoardTop, kBoardBottom + 60), 1000) << "a bubble landed on the board";
}

}  // namespace
}  // namespace app
