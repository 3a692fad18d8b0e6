/*
 * Keeps the process's settings in one shared state and works out where player data goes. Unless
 * SetPersistentDataPath came first, the first call of persistentDataPath gathers the environment
 * and the account through DefaultDataPath, lets ChooseDataPath decide, logs its note and remembers
 * the result.
 */
#include "engine/application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

// dataPathChosen tells "not decided yet" from "decided, but no place found", so the search and its
// log message are not repeated.
struct AppState {
  std::string dataPath;
  bool dataPathChosen = false;
  std::string version = "1.0.0";
  bool headless = true;
  bool editor = false;
};
// A function's static is made on first use, so the state is ready even for calls during static
// initialisation.
AppState& App() {
  static AppState a;
  return a;
}

bool Absolute(const char* path) { return path && path[0] == '/'; }

// The comma expression adds the hook while statics are initialised. The hook clears just the
// editor flag; the other settings survive a reset.
const bool resetHooked = (Engine::AddResetHook([] { App().editor = false; }), true);

}  // namespace

Application::DataPathChoice Application::ChooseDataPath(const char* xdgDataHome, const char* home,
                                                        const char* accountHome) {
  DataPathChoice c;
  std::string ignored;
  if (xdgDataHome && *xdgDataHome) {
    if (Absolute(xdgDataHome)) {
      c.path = std::string(xdgDataHome) + "/gleamwhirl";
      return c;
    }
    ignored = "XDG_DATA_HOME ('" + std::string(xdgDataHome) + "') is not an absolute path and is ignored; ";
  }
  if (Absolute(home)) {
    c.path = std::string(home) + "/.local/share/gleamwhirl";
    if (!ignored.empty()) c.note = ignored + "player data goes to '" + c.path + "'";
    return c;
  }
  const std::string noHome =
      home && *home ? "HOME ('" + std::string(home) + "') is not an absolute path" : std::string("HOME is not set");
  // With an error code, is_directory returns false instead of throwing when the path cannot be
  // examined.
  std::error_code ec;
  if (Absolute(accountHome) && std::filesystem::is_directory(accountHome, ec)) {
    c.path = std::string(accountHome) + "/.local/share/gleamwhirl";
    c.note = ignored + noHome + "; player data goes to '" + c.path + "', under the account's home directory";
    return c;
  }
  c.note = ignored + noHome + " and the account has no home directory, so there is no place for player data: " +
           "start the game with --data-dir DIR";
  return c;
}

Application::DataPathChoice Application::DefaultDataPath() {
  std::string accountHome;
  // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 and a null `found`, so both are tested. pw_dir points
  // into the local buffer, hence the copy.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    accountHome = found->pw_dir;
  return ChooseDataPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), accountHome.c_str());
}

std::string Application::persistentDataPath() {
  AppState& a = App();
  if (!a.dataPathChosen) {
    DataPathChoice c = DefaultDataPath();
    if (!c.note.empty()) Log::Write(c.path.empty() ? LogType::Error : LogType::Warning, c.note);
    a.dataPath = c.path;
    a.dataPathChosen = true;
  }
  if (a.dataPath.empty()) return a.dataPath;
  std::error_code ec;
  // Runs on each call, so a folder deleted meanwhile is made again. On failure the path is still
  // returned.
  std::filesystem::create_directories(a.dataPath, ec);
  if (ec) Log::Error("Cannot create the data directory '" + a.dataPath + "': " + ec.message());
  return a.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
  App().dataPath = std::move(path);
  App().dataPathChosen = true;
}
std::string Application::version() { return App().version; }
void Application::SetVersion(std::string version) { App().version = std::move(version); }
bool Application::isHeadless() { return App().headless; }
void Application::SetHeadless(bool headless) { App().headless = headless; }
bool Application::isEditor() {
  (void)resetHooked;
  return App().editor;
}
void Application::SetEditor(bool editor) { App().editor = editor; }
void Application::Quit() { Engine::Get().RequestQuit(); }

}  // namespace engine
