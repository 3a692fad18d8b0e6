// For the window benchmark (bench_window): writes a player store, in the directory given, whose first
// level is cleared, so the game starts on the level map instead of the first level.

#include <cstdio>
#include <string>

#include "app/data_folders.h"
#include "data/root_container.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/player_prefs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  engine::Log::SetEcho(false);
  engine::Application::SetPersistentDataPath(dir);
  engine::PlayerPrefs::Open(dir + "/prefs.sqlite");
  app::DataFolders::ForThisGame(dir).Use();
  Data::Root* root = Root::Data();
  Data::Package* package = root && !root->packages.empty() ? root->packages.front().get() : nullptr;
  Data::Level* level = package && !package->levels.empty() ? package->levels.front().get() : nullptr;
  if (!level) {
    std::fprintf(stderr, "%s: the game data has no first level\n", argv[0]);
    return 1;
  }
  package->record().locked = false;
  package->SaveContext();
  level->record().locked = false;
  level->record().isClear = true;
  level->SaveContext();
  engine::PlayerPrefs::Save();
  return engine::PlayerPrefs::Close() ? 0 : 1;
}
