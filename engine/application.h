#pragma once
// Facts about the running application: where player data lives, its identity, and quitting.

#include <string>

namespace engine {

class Application {
 public:
  // The user's data directory for this game: --data-dir, else $XDG_DATA_HOME/gleamwhirl,
  // else ~/.local/share/gleamwhirl. Created on first use.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static std::string identifier() { return "com.gleamwhirl.game"; }
  static std::string version();
  static void SetVersion(std::string version);
  static bool isHeadless();
  static void SetHeadless(bool headless);
  // Asks the game loop to end after the current frame; the quit sequence then runs.
  static void Quit();
};

}  // namespace engine
