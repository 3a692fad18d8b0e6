#include "app/frame_loop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/frame_stats.h"
#include "engine/engine.h"
#include "engine/render/draw_list_backend.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/screenshot.h"
#include "scene/scene.h"

namespace app {

void RunFrames(const AppOptions& options, engine::sdl::GameWindow* window, const std::atomic<bool>& stop,
               FrameStats* stats) {
  engine::Engine& e = engine::Engine::Get();
  const auto* built = dynamic_cast<const engine::DrawListBackend*>(e.renderBackend());
  auto begin = [&] {
    if (stats) stats->BeginFrame();
  };
  auto end = [&] {
    if (stats) stats->EndFrame(!built || !built->lastFrameUnchanged(), Scene::CurrentScene() != nullptr);
  };
  if (options.frames) {
    // Fixed-delta frames as fast as they run: automation, CI and screenshots.
    for (int i = 0; i < *options.frames && !e.quitRequested() && !stop; ++i) {
      begin();
      if (window) window->PumpEvents();
      TouchScript::Push(options.touches, i + 1, engine::Screen::height());
      e.Step(options.frameDelta);
      end();
    }
    return;
  }
  // Real time: each frame steps by the time measured since the last one, at most 60 a second (vsync
  // usually holds the window to the display's rate already). A frame's delta is capped after a stall;
  // the real-time clock is not.
  using clock = std::chrono::steady_clock;
  e.SetRealtimeClock([] { return std::chrono::duration<double>(clock::now().time_since_epoch()).count(); });
  const auto frame = std::chrono::microseconds(16667);
  auto last = clock::now();
  int frameNumber = 0;
  while (!e.quitRequested() && !stop) {
    auto start = clock::now();
    begin();
    if (window) {
      window->PumpEvents(window->paused() ? 100 : 0);
      if (e.quitRequested()) break;
      if (window->paused()) {  // away: no frames, and the clocks skip the time away
        last = clock::now();
        continue;
      }
    }
    float dt = std::chrono::duration<float>(start - last).count();
    last = start;
    TouchScript::Push(options.touches, ++frameNumber, engine::Screen::height());
    e.Step(dt > 0.1f ? 0.1f : dt);
    end();
    std::this_thread::sleep_until(start + frame);
  }
}

bool SaveScreenshotIfAsked(const AppOptions& options) {
  if (!options.screenshot) return true;
  std::string error;
  if (!engine::sdl::Screenshot::SaveLastFrame(*options.screenshot, &error)) {
    std::fprintf(stderr, "gleamwhirl: screenshot not saved: %s\n", error.c_str());
    return false;
  }
  engine::Log::Info("Screenshot saved to " + *options.screenshot);
  return true;
}

}  // namespace app
