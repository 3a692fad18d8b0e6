#pragma once
// The game's window for people: titled "Gleamwhirl", the content's size (640 x 960 portrait unless
// asked otherwise) shrunk to fit the display, resizable with the content letterboxed, high-DPI
// aware, vsync on. It draws the engine's frames, feeds it the player's input and window events, and
// plays the game's sound through SDL2_mixer (silent, with one warning, when no device opens).
// The window stands for the phone: its shape is how the device is held (wider than high is turned
// to landscape), so the engine's screen turns with it where auto-rotation allows, and the content
// is always the engine's screen size. A frame that shows exactly the last picture is not drawn again
// (see SdlRenderBackend); the render driver is chosen by RenderDriver.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/letterbox.h"
#include "engine/sdl/render_driver.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/window_events.h"

namespace engine {
class Engine;
class DrawListBackend;
}  // namespace engine

namespace engine::sdl {

class MixerAudioBackend;
class SdlRenderBackend;

struct WindowSettings {
  int contentWidth = 640, contentHeight = 960;
  std::string title = "Gleamwhirl";
  bool vsync = true;
  bool fitToDisplay = true;  // shrink the first size so the window fits the screen
  bool audio = true;
  std::string rendererCache;  // the render driver's cache file (see RenderDriver); empty: none
};

class GameWindow {
 public:
  // None, with the reason in `error`, when no window can be made (no display).
  static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string* error = nullptr);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Makes the engine draw its frames into this window.
  void AttachTo(Engine& engine);
  // Handles every waiting event, waiting up to `waitMs` for the first one. While paused it draws the
  // last frame again when the window asks for it.
  void PumpEvents(int waitMs = 0);
  bool paused() const { return events_.paused(); }

  SDL_Window* window() const { return window_; }
  SdlRenderer& renderer() { return *renderer_; }
  WindowEvents& events() { return events_; }
  const Letterbox& letterbox() const { return events_.letterbox(); }
  // The installed audio backend, or none when the game is silent.
  MixerAudioBackend* audio() const;
  // SDL's name of the render driver drawing the window ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }
  // The engine's backend drawing into this window, or none when not attached.
  const SdlRenderBackend* backend() const;

 private:
  GameWindow() = default;
  void UpdateLetterbox();
  // Reports a changed window shape as the device's orientation; true when the screen's size changed.
  bool FollowWindowShape();
  bool Attached() const;
  void Redraw();

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  WindowEvents events_;
  DrawListBackend* backend_ = nullptr;  // owned by the engine
  SdlRenderBackend* sdlBackend_ = nullptr;  // the same one
  std::string rendererName_;
  RenderDriver::Probe probe_;  // still asking, for the next start, when the cache answered this one
  std::optional<std::string> cachedGl_;
  MixerAudioBackend* audio_ = nullptr;  // owned by the engine's audio front
  bool videoStarted_ = false;
  int shapeWidth_ = 0, shapeHeight_ = 0;  // the window's size when its shape was last reported
};

}  // namespace engine::sdl
