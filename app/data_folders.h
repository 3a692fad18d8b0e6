#pragma once
// Where the running game finds its files, set at start-up. The resources shipped with it come from a
// "resources" folder beside the executable, else from the installed share folder (share/gleamwhirl
// beside the bin folder), else, for a developer's build that was never installed, from the build and
// source trees it was built from. The application's data folder is the player's data directory: the
// level editor saves there, and what it saved ("Data/Resources" for data files, "Data/text" for level
// texts) is read before what was shipped.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct DataFolders {
  std::string dataPath;                // the application's data folder, writable
  std::vector<std::string> resources;  // the resource roots in lookup order, the saved ones first

  // developerTrees are used only when no installed resources are found; folders that do not exist
  // are left out.
  static DataFolders Find(const std::filesystem::path& executable, const std::string& playerDataDir,
                          const std::vector<std::string>& developerTrees);
  // Find for the running executable, with the trees this build was made from.
  static DataFolders ForThisGame(const std::string& playerDataDir);
  // Installs them in the engine's resource lookup and the JSON file system, and logs them.
  void Use() const;
};

}  // namespace app
