#pragma once
// Facts about the running application: where player data lives, its identity, and quitting.

#include <string>

namespace engine {

class Application {
 public:
  // The user's data directory for this game: --data-dir, else DefaultDataPath(). Created on first
  // use. Empty, with an error logged, when there is none.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  struct DataPathChoice {
    std::string path;  // empty when there is nowhere to go
    std::string note;  // what the player should know about the choice (empty when all is as usual)
  };
  // The XDG rule: an absolute $XDG_DATA_HOME/gleamwhirl (a relative one is ignored), else
  // $HOME/.local/share/gleamwhirl, else the same under the account's home directory from the user
  // database (`accountHome`, when it exists), else nothing.
  static DataPathChoice ChooseDataPath(const char* xdgDataHome, const char* home, const char* accountHome);
  // ChooseDataPath from this process's environment and account.
  static DataPathChoice DefaultDataPath();
  static std::string identifier() { return "com.gleamwhirl.game"; }
  static std::string version();
  static void SetVersion(std::string version);
  static bool isHeadless();
  static void SetHeadless(bool headless);
  // Whether the game runs inside the authoring environment rather than as the player's game: off
  // unless a developer turns it on (it lets developer shortcuts rewrite progress). Engine::Reset()
  // turns it off.
  static bool isEditor();
  static void SetEditor(bool editor);
  // Asks the game loop to end after the current frame; the quit sequence then runs.
  static void Quit();
};

}  // namespace engine
