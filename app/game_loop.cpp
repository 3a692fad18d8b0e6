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
#include "engine/render/toolkit_camera.h"
#include "engine/sdl/game_window.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/sound_settings_asset.h"
#include "scene/orientation_observer.h"
#include "sdk/app_control.h"
#include "sdk/dependency_check.h"
#include "sdk/device.h"
#include "testbridge/appium_server_template.h"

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
  engine::SceneManager::Register("Boot", [] {
    engine::GameObject::Create("Boot");
    // The layout camera and the orientation observer the screens' anchors measure against.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::ToolkitCamera>()->SetBackgroundColor(engine::Color::black());
    engine::GameObject::Create("OrientationObserver")->AddComponent<OrientationObserver>();
  });
  Hollyfen::RegisterModuleContextTemplate();
  Hollyfen::RegisterSoundSettingsAsset();
  Tapwire::RegisterTestbridgeTemplates();
}

void SetUpScreen(int width, int height) {
  using engine::Screen;
  Screen::SetResolution(width, height);
  // The game turns with the device (the window's shape); the rotation lock can hold it upright.
  Screen::SetDeviceOrientation(Screen::OrientationOfShape(width, height));
  Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

int RunGame(const AppOptions& options) {
  using namespace engine;
  bool headless = options.headless;
  const int width = options.windowWidth.value_or(Screen::kDefaultWidth);
  const int height = options.windowHeight.value_or(Screen::kDefaultHeight);
  SetUpScreen(width, height);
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
  // The test-automation bridge exists only when asked for, and listens on the loopback interface.
  if (options.automation) Tapwire::CreateAppiumServer();

  RunFrames(options, window.get(), stopSignal);
  bool shot = SaveScreenshotIfAsked(options);
  e.Shutdown();
  PlayerPrefs::Close();
  sdk::DependencyCheck::Current().Join();
  window.reset();
  return shot ? 0 : 1;
}

}  // namespace app
