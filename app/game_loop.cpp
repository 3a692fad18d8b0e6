#include "app/game_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "sdk/app_control.h"
#include "sdk/dependency_check.h"
#include "sdk/device.h"

namespace app {
namespace {

std::atomic<bool> stopSignal{false};

void OnSignal(int) { stopSignal = true; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

void RegisterContent() {
  engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("Boot"); });
  Hollyfen::RegisterModuleContextTemplate();
}

int RunGame(const AppOptions& options) {
  using namespace engine;
  bool headless = options.headless;
  if (!headless && !HasDisplay()) {
    std::fprintf(stderr, "gleamwhirl: no display found; running headless\n");
    headless = true;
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
  RegisterContent();
  SceneManager::LoadScene("Boot");
  Hollyfen::Platform::Init();

  if (options.frames) {
    // Fixed-delta frames as fast as they run: automation and CI.
    for (int i = 0; i < *options.frames && !e.quitRequested() && !stopSignal; ++i) e.Step(options.frameDelta);
  } else {
    // Real-time pacing at 60 frames per second until asked to stop.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!e.quitRequested() && !stopSignal) {
      auto now = clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      e.Step(dt > 0.1f ? 0.1f : dt);
      std::this_thread::sleep_until(now + frame);
    }
  }
  e.Shutdown();
  PlayerPrefs::Close();
  sdk::DependencyCheck::Current().Join();
  return 0;
}

}  // namespace app
