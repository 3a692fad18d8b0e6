/*
 * Builds the ordered list of resource roots and hands it to the engine. Find chooses from its
 * arguments and the folders on disk, ForThisGame supplies the running executable and the
 * compiled-in trees, and Use applies the result; global lookup state stays untouched until Use
 * runs.
 */
#include "app/data_folders.h"

#include "data/resource_file_system.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

fs::path RunningExecutable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

}  // namespace

DataFolders DataFolders::Find(const fs::path& executable, const std::string& playerDataDir,
                              const std::vector<std::string>& developerTrees) {
  DataFolders folders;
  folders.dataPath = playerDataDir;
  // The authoring save's folder (DataContainer::SaveBinary) is a resource folder, read first.
  folders.resources.push_back((fs::path(playerDataDir) / "Data" / "Resources").string());
  const fs::path bin = executable.parent_path();
  for (const fs::path& shipped : {bin / "resources", bin / GW_SHARE_FROM_BIN}) {
    // An empty path means the executable is unknown. Without this check bin would be empty too,
    // and "resources" would be looked up in the working directory.
    if (!executable.empty() && IsFolder(shipped)) {
      folders.resources.push_back(shipped.lexically_normal().string());
      return folders;
    }
  }
  for (const std::string& tree : developerTrees)
    if (IsFolder(tree)) folders.resources.push_back(tree);
  return folders;
}

DataFolders DataFolders::ForThisGame(const std::string& playerDataDir) {
  return Find(RunningExecutable(), playerDataDir, {GW_GENERATED_RESOURCE_DIR, GW_RESOURCE_DIR});
}

void DataFolders::Use() const {
  Data::ResourceFileSystem::SetDataPath(dataPath);
  engine::Resources::SetRoots(resources);
  std::string list;
  for (const std::string& root : resources) list += (list.empty() ? "" : ", ") + root;
  engine::Log::Info("Resources: " + list + "; data folder: " + dataPath);
  // The player's folder is entry 0 even if it does not exist, so a size of 1 means nothing else
  // was found.
  if (resources.size() < 2) engine::Log::Error("No resources found beside the game or where it is installed");
}

}  // namespace app
