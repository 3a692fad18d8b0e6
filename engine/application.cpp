#include "engine/application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

struct AppState {
  std::string dataPath;
  std::string version = "1.0.0";
  bool headless = true;
};
AppState& App() {
  static AppState a;
  return a;
}

std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/gleamwhirl";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/gleamwhirl";
  return std::filesystem::temp_directory_path().string() + "/gleamwhirl";
}

}  // namespace

std::string Application::persistentDataPath() {
  AppState& a = App();
  if (a.dataPath.empty()) a.dataPath = DefaultDataPath();
  std::error_code ec;
  std::filesystem::create_directories(a.dataPath, ec);
  if (ec) Log::Error("Cannot create the data directory '" + a.dataPath + "': " + ec.message());
  return a.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { App().dataPath = std::move(path); }
std::string Application::version() { return App().version; }
void Application::SetVersion(std::string version) { App().version = std::move(version); }
bool Application::isHeadless() { return App().headless; }
void Application::SetHeadless(bool headless) { App().headless = headless; }
void Application::Quit() { Engine::Get().RequestQuit(); }

}  // namespace engine
