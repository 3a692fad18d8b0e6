#include "app/game_loop.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/data_folders.h"
#include "app/frame_loop.h"
#include "app/frame_stats.h"
#include "app/game_input.h"
#include "app/window_alerts.h"
#include "editor/editor_templates.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/screen.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/sdl/sdl_render_backend.h"
#include "events/fernly_pop_alarm.h"
#include "events/leaderboard_templates.h"
#include "events/live_event_templates.h"
#include "events/live_events.h"
#include "platform/hf_pool_settings_asset.h"
#include "platform/module_context_template.h"
#include "platform/sound_settings_asset.h"
#include "puzzle/auto_shooter.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"
#include "puzzle/puzzle_types.h"
#include "scene/scene_templates.h"
#include "scene/scene_types.h"
#include "scene/widget_templates.h"
#include "screens/demo_purchase_card.h"
#include "screens/screens_templates.h"
#include "screens/tutorial_skipper.h"
#include "sdk/analytics_service.h"
#include "sdk/app_control.h"
#include "sdk/dependency_check.h"
#include "sdk/device.h"
#include "sdk/leaderboard_client.h"
#include "sdk/local_notifications.h"
#include "services/ads_start.h"
#include "services/analytics_start.h"
#include "testbridge/appium_server_template.h"
#include "testbridge/server.h"
#include "testbridge/testbridge_types.h"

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

// Facts about this machine worth keeping between runs, never player data: $XDG_CACHE_HOME/gleamwhirl
// (absolute only), else ~/.cache/gleamwhirl; empty without a home.
std::string CacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/gleamwhirl";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/gleamwhirl";
  return {};
}

// Opens the player's store before anything else starts; false when the game must not run: no place
// for player data, or another process (another running game?) holds the store.
bool OpenPlayerStore(const AppOptions& options) {
  using engine::Application;
  using engine::PlayerPrefs;
  if (options.dataDir) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::absolute(*options.dataDir, ec);
    Application::SetPersistentDataPath(ec ? *options.dataDir : dir.lexically_normal().string());
  }
  const std::string dir = Application::persistentDataPath();
  if (dir.empty()) return false;  // said by the data path's choice
  PlayerPrefs::Open(dir + "/prefs.sqlite");
  if (PlayerPrefs::status() == PlayerPrefs::Status::InUse) {
    std::fprintf(stderr, "gleamwhirl: not starting, so that the player data in '%s' stays as it is\n", dir.c_str());
    return false;
  }
  return true;
}

// The online leaderboard's service, from the settings file in the data directory; none: offline.
void ConfigureLeaderboard() {
  const std::string path = engine::Application::persistentDataPath() + "/" + std::string(sdk::LeaderboardSettings::kFileName);
  std::string error;
  sdk::LeaderboardSettings settings = sdk::LeaderboardSettings::Load(path, &error);
  if (!error.empty()) engine::Log::Warning("Leaderboard settings " + path + ": " + error + "; the leaderboard is offline");
  if (!settings.host.empty()) engine::Log::Info("Leaderboard service: " + settings.host);
  sdk::LeaderboardClient::Configure(std::move(settings));
}

// The bridge on that port; its address goes to the standard output, where a driver that let the
// system pick the port reads it. False, with the reason on stderr, when it cannot listen.
bool StartBridge(int port) {
  engine::GameObject* bridge = Tapwire::CreateAppiumServer(port);
  const Tapwire::Server* server = bridge ? bridge->GetComponent<Tapwire::Server>() : nullptr;
  if (!server || server->state() != Tapwire::EServerState::STARTED) {
    std::fprintf(stderr, "gleamwhirl: the test-automation bridge cannot listen on %s:%d (see the log above)\n",
                 std::string(Tapwire::Server::kHost).c_str(), port);
    return false;
  }
  std::printf("gleamwhirl: test-automation bridge at %s\n", server->listenerURI().c_str());
  std::fflush(stdout);
  return true;
}

// The --frame-stats file; false, said on stderr, when it cannot be written.
bool SaveFrameStats(const FrameStats& stats, const std::string& path, const engine::sdl::GameWindow* window) {
  FrameStats::Facts facts;
  facts.mode = window ? "window" : "headless";
  if (window) {
    facts.renderer = window->rendererName();
    if (const engine::sdl::SdlRenderBackend* b = window->backend()) {
      facts.presented = b->framesPresented();
      facts.kept = b->framesKept();
      facts.inPart = b->framesRedrawnInPart();
    }
  }
  std::string error;
  if (!stats.Write(path, facts, &error)) {
    std::fprintf(stderr, "gleamwhirl: frame statistics not saved: %s\n", error.c_str());
    return false;
  }
  engine::Log::Info("Frame statistics saved to " + path);
  return true;
}

}  // namespace

void RegisterContent() {
  Hollyfen::RegisterModuleContextTemplate();
  Hollyfen::RegisterSoundSettingsAsset();
  Hollyfen::RegisterPoolSettingsAsset();
  RegisterWidgetTemplates();
  RegisterSceneTemplates();
  RegisterPuzzleTemplates();
  RegisterPuzzleEffectTemplates();
  RegisterScreensTemplates();
  RegisterEditorTemplates();  // the editor screen only with --authoring
  Tapwire::RegisterTestbridgeTemplates();
  InstallLiveEvents();
  // The types a test driver may reach by name (the engine's own are there already).
  RegisterSceneTypes();
  RegisterPuzzleTypes();
  Tapwire::RegisterTestbridgeTypes();
  RegisterLeaderboardTemplates();
  RegisterLiveEventTemplates();
  InstallAnalyticsServices();
  FernlyPopAlarm::InstallHooks();
  InstallAdsServices();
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
  Log::SetEchoDebug(options.verbose);
  if (!OpenPlayerStore(options)) return 1;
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
      if (std::string cache = CacheFolder(); !cache.empty()) settings.rendererCache = cache + "/renderer.txt";
      window = sdl::GameWindow::Open(settings, &why);
    }
    if (!window) {
      std::fprintf(stderr, "gleamwhirl: %s; running headless\n", why.c_str());
      headless = true;
    }
  }
  Application::SetHeadless(headless);
  Application::SetEditor(options.authoring);
  if (options.authoring)
    Log::Warning("Authoring mode: a level tapped on the map opens even when locked, and every level before it is "
                 "cleared; the ready popup's Edit opens the level editor");
  DataFolders::ForThisGame(Application::persistentDataPath()).Use();
  // Cameras render into textures through a software renderer, with a window or without.
  sdl::OffscreenRasteriser::Install();
  ConfigureLeaderboard();
  sdk::AnalyticsService::Current().SetDirectory(Application::persistentDataPath());

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // What only the operating system does: the phone bridge's quit ends the process after its quit
  // sequence has saved everything; URLs are only logged, nothing here opens a browser.
  sdk::AppControl::SetEndProcessHook([](int code) {
    std::fflush(nullptr);
    std::_Exit(code);
  });
  sdk::AppControl::SetOpenUrlHook([](const std::string& url) { Log::Info("Open URL: " + url); });
  // Notifications are kept, not shown: the schedule survives in the data directory.
  sdk::LocalNotifications::SetDirectory(Application::persistentDataPath());
  // No store takes money here: every purchase asks the player on the demo card first.
  DemoPurchaseCard::Install();
  if (options.windowWidth && options.windowHeight)
    sdk::Device::SetScreenSize(*options.windowWidth, *options.windowHeight);

  Engine& e = Engine::Get();
  if (window) {
    window->AttachTo(e);
    InstallWindowAlerts(window->window());
  } else {
    HeadlessRenderBackend::Install();  // frames are built, and drawn only for a screenshot
  }
  RegisterContent();
  // The loading scene loads "Play", whose director starts the platform and enters the first screen.
  SceneManager::LoadScene(kLoadingSceneName);
  InstallGameInput();
  // The test-automation bridge exists only when asked for, and listens on the loopback interface.
  bool bridgeListens = true;
  if (options.automation) bridgeListens = StartBridge(options.automationPort.value_or(Tapwire::Server::kDefaultPort));
  if (options.autoplay) {
    GameObject* player = GameObject::Create("AutoShooter");
    player->AddComponent<AutoShooter>();
    player->AddComponent<TutorialSkipper>();  // a tutorial holds the launcher until it is closed
    player->DontDestroyOnLoad();
    Log::Info("Autoplay: the game shoots by itself");
  }

  std::unique_ptr<FrameStats> stats = options.frameStats ? std::make_unique<FrameStats>() : nullptr;
  if (bridgeListens) RunFrames(options, window.get(), stopSignal, stats.get());
  bool shot = SaveScreenshotIfAsked(options);
  bool statsSaved = !stats || SaveFrameStats(*stats, *options.frameStats, window.get());
  e.Shutdown();
  sdk::LeaderboardClient::Reset();  // calls still on their way are stopped
  const bool saved = PlayerPrefs::Close();  // a loss is logged
  sdk::DependencyCheck::Current().Join();
  InstallWindowAlerts(nullptr);  // the window goes next
  window.reset();
  return shot && saved && bridgeListens && statsSaved ? 0 : 1;
}

}  // namespace app
