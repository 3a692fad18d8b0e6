#include "app/game_loop.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/frame_loop.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/screen.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/sound_settings_asset.h"
#include "sdk/app_control.h"
#include "sdk/dependency_check.h"
#include "sdk/device.h"

namespace app {
namespace {

std::atomic<bool> stopSignal{false};

void OnSignal(int) { stopSignal = true; }

// A display, or a video driver asked for by name (SDL's dummy and offscreen ones need none).
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return (x && *x) || (w && *w) || (d && *d);
}

}  // namespace

void RegisterContent() {
  engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("Boot"); });
  Hollyfen::RegisterModuleContextTemplate();
  Hollyfen::RegisterSoundSettingsAsset();
}

int RunGame(const AppOptions& options) {
  using namespace engine;
  bool headless = options.headless;
  const int width = options.windowWidth.value_or(Screen::kDefaultWidth);
  const int height = options.windowHeight.value_or(Screen::kDefaultHeight);
  Screen::SetResolution(width, height);
  std::unique_ptr<sdl::GameWindow> window;
  if (!headless) {
    std::string why = "no display found";
    if (HasDisplay()) {
      sdl::WindowSettings settings;
      settings.contentWidth = width;
      settings.contentHeight = height;
      window = sdl::GameWindow::Open(settings, &why);
    }
    if (!window) {
      std::fprintf(stderr, "gleamwhirl: %s; running headless\n", why.c_str());
      headless = true;
    }
  }
  Application::SetHeadless(headless);
  // Cameras render into textures through a software renderer, with a window or without.
  sdl::OffscreenRasteriser::Install();
  if (options.dataDir) Application::SetPersistentDataPath(*options.dataDir);
  PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.sqlite");

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // What only the operating system does: the phone bridge's quit ends the process after its quit
  // sequence has saved everything; URLs are only logged, nothing here opens a browser.
  sdk::AppControl::SetEndProcessHook([](int code) {
    std::fflush(nullptr);
    std::_Exit(code);
  });
  sdk::AppControl::SetOpenUrlHook([](const std::string& url) { Log::Info("Open URL: " + url); });
  if (options.windowWidth && options.windowHeight)
    sdk::Device::SetScreenSize(*options.windowWidth, *options.windowHeight);

  Engine& e = Engine::Get();
  if (window) window->AttachTo(e);
  else HeadlessRenderBackend::Install();  // frames are built, and drawn only for a screenshot
  RegisterContent();
  SceneManager::LoadScene("Boot");
  Hollyfen::Platform::Init();

  RunFrames(options, window.get(), stopSignal);
  bool shot = SaveScreenshotIfAsked(options);
  e.Shutdown();
  PlayerPrefs::Close();
  sdk::DependencyCheck::Current().Join();
  window.reset();
  return shot ? 0 : 1;
}

}  // namespace app
