#pragma once
// The game loop proper, once the game has booted: fixed-delta frames for --frames, else real time
// at up to 60 frames a second; with a window, its events come first in each frame and no frame runs
// while the application is paused. Then the screenshot, when one was asked for.

#include <atomic>

#include "app/app_options.h"

namespace engine::sdl {
class GameWindow;
}

namespace app {

class FrameStats;

// Runs frames until the game quits, `stop` is set, or the asked number of frames has run; each frame
// is recorded in `stats` when given.
void RunFrames(const AppOptions& options, engine::sdl::GameWindow* window, const std::atomic<bool>& stop,
               FrameStats* stats = nullptr);
// Saves the last frame to the --screenshot file, at the content's size; false, with the reason on
// stderr, when it cannot. True when none was asked for.
bool SaveScreenshotIfAsked(const AppOptions& options);

}  // namespace app
