#include "engine/sdl/game_window.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/draw_list_backend.h"
#include "engine/render/screen.h"
#include "engine/sdl/mixer_audio_backend.h"
#include "engine/sdl/render_driver.h"
#include "engine/sdl/sdl_render_backend.h"

namespace engine::sdl {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that focuses the window also plays
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  std::unique_ptr<GameWindow> w(new GameWindow());
  w->settings_ = settings;
  w->settings_.contentWidth = std::max(1, settings.contentWidth);
  w->settings_.contentHeight = std::max(1, settings.contentHeight);
  // Asked before this process starts its video, and answered while the window is made; a GPU the
  // cache names is checked in the process instead.
  const std::optional<std::string> cached = RenderDriver::ReadCache(settings.rendererCache);
  RenderDriver::Probe probe =
      cached && !RenderDriver::DrawsInSoftware(*cached) ? RenderDriver::Probe() : RenderDriver::Probe::Start();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display (") + SDL_GetError() + ")");
  w->videoStarted_ = true;

  int width = w->settings_.contentWidth, height = w->settings_.contentHeight;
  SDL_Rect usable;
  if (settings.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // A tall portrait window on a short screen: shrink it, keeping the content's shape.
    float k = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
    width = std::max(1, static_cast<int>(std::floor(width * k)));
    height = std::max(1, static_cast<int>(std::floor(height * k)));
  }
  // Made hidden and shown once its renderer is chosen, which may take a window of its own.
  auto make = [&] {
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  };
  w->window_ = make();
  if (!w->window_) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
  RenderDriver::Choice choice = RenderDriver::Create(w->window_, settings.vsync, make, probe, cached);
  w->window_ = choice.window;
  if (!choice.renderer) return fail("cannot draw in the window (" + choice.error + ")");
  SDL_Renderer* r = choice.renderer;
  w->rendererName_ = choice.name;
  if (!choice.fromCache && !choice.glRenderer.empty() && choice.glRenderer != cached.value_or(""))
    RenderDriver::WriteCache(settings.rendererCache, choice.glRenderer);
  w->cachedGl_ = choice.fromCache ? cached : std::nullopt;
  if (probe.asked()) w->probe_ = std::move(probe);
  if (!choice.glRenderer.empty() && choice.name == "software")
    Log::Info("Drawing with SDL's software renderer: the OpenGL renderer \"" + choice.glRenderer + "\" draws in software too");
  SDL_SetWindowMinimumSize(w->window_, std::max(64, w->settings_.contentWidth / 4), std::max(64, w->settings_.contentHeight / 4));
  SDL_ShowWindow(w->window_);

  w->renderer_ = std::make_unique<SdlRenderer>(r, true);
  Screen::SetResolution(w->settings_.contentWidth, w->settings_.contentHeight);
  w->FollowWindowShape();
  w->UpdateLetterbox();

  GameWindow* raw = w.get();
  w->events_.SetPauseListener([raw](bool paused) {
    if (MixerAudioBackend* a = raw->audio()) a->SetPaused(paused);
  });
  if (settings.audio) w->audio_ = MixerAudioBackend::Install();
  return w;
}

GameWindow::~GameWindow() {
  // The question asked meanwhile (long answered as a rule): its answer is for the next start.
  if (probe_.asked())
    if (std::optional<std::string> gl = probe_.Answer(1000); gl && gl != cachedGl_)
      RenderDriver::WriteCache(settings_.rendererCache, *gl);
  if (Attached()) Engine::Get().SetRenderBackend(nullptr);
  if (audio()) Audio::SetBackend(nullptr);  // back to the silent one while SDL still runs
  renderer_.reset();  // before its window
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

MixerAudioBackend* GameWindow::audio() const {
  return audio_ && &Audio::Backend() == static_cast<AudioBackend*>(audio_) ? audio_ : nullptr;
}

bool GameWindow::Attached() const { return backend_ && Engine::Get().renderBackend() == backend_; }

void GameWindow::AttachTo(Engine& engine) {
  auto backend = std::make_unique<SdlRenderBackend>(*renderer_);
  sdlBackend_ = backend.get();
  backend_ = backend.get();
  engine.SetRenderBackend(std::move(backend));
}

void GameWindow::UpdateLetterbox() {
  int ow = 1, oh = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_->renderer(), &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  Letterbox box = Letterbox::Fit(Screen::width(), Screen::height(), ow, oh, ww, wh);
  renderer_->SetLetterbox(box);
  events_.SetLetterbox(box);
  if (Attached()) sdlBackend_->Invalidate();
}

bool GameWindow::FollowWindowShape() {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww == shapeWidth_ && wh == shapeHeight_) return false;
  shapeWidth_ = ww;
  shapeHeight_ = wh;
  const int w = Screen::width(), h = Screen::height();
  Screen::SetDeviceOrientation(Screen::OrientationOfShape(ww, wh));
  return Screen::width() != w || Screen::height() != h;
}

void GameWindow::PumpEvents(int waitMs) {
  SDL_Event ev;
  bool got = waitMs > 0 ? SDL_WaitEventTimeout(&ev, waitMs) != 0 : SDL_PollEvent(&ev) != 0;
  while (got) {
    events_.Handle(ev);
    got = SDL_PollEvent(&ev) != 0;
  }
  // The output can change size without an event of its own (moved to a display of another density).
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_->renderer(), &ow, &oh);
  const Letterbox& box = events_.letterbox();
  bool resized = events_.TakeResized() || ow != box.outputWidth || oh != box.outputHeight;
  // The screen can also turn without the window changing (the game locks or unlocks rotation).
  resized |= FollowWindowShape() || Screen::width() != box.contentWidth || Screen::height() != box.contentHeight;
  if (resized) UpdateLetterbox();
  // The window lost its picture or changed shape: shown again now while paused, else by the next frame.
  if (events_.TakeExposed() || resized) {
    if (paused()) Redraw();
    else if (Attached()) sdlBackend_->Invalidate();
  }
}

const SdlRenderBackend* GameWindow::backend() const { return Attached() ? sdlBackend_ : nullptr; }

void GameWindow::Redraw() {
  if (!Attached() || backend_->framesDrawn() == 0) return;
  renderer_->Draw(backend_->lastFrame());
  SDL_RenderPresent(renderer_->renderer());
}

}  // namespace engine::sdl
