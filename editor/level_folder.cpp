/*
 * Turns a package name and a level index into paths under the data folder, and writes text to such
 * a path. PackageFile and LevelFile check the name first, then ask Folder for the base, and do not
 * touch the disk. Write does not check its path, so callers should pass one that these two made.
 */
#include "editor/level_folder.h"

#include <filesystem>

#include "data/data_container.h"
#include "data/data_file.h"
#include "data/resource_file_system.h"
#include "data/root.h"

namespace {

// `why` may be null. The false result lets Write return the failure in one statement.
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

// Dots and slashes are refused, so a name such as "../x" cannot lead out of the folder.
bool LevelFolder::IsFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char ch : name)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'))
      return false;
  return true;
}

std::optional<std::string> LevelFolder::Folder(std::string* why) {
  const std::string& data = Data::ResourceFileSystem::dataPath();
  if (data.empty()) {
    Fail(why, "no data folder is set to write the level files into");
    return std::nullopt;
  }
  return data + "/Data/text/";
}

std::optional<std::string> LevelFolder::PackageFile(const std::string& packageName, std::string* why) {
  if (!IsFileName(packageName)) {
    Fail(why, "\"" + packageName + "\" is not a package file name (letters, digits, '_' and '-' only)");
    return std::nullopt;
  }
  // An empty postfix is valid and adds no subfolder; "b" gives "Data/text/b/pack_package.txt" for
  // "pack".
  const std::string postfix = Data::DataContainer<Data::Root>::GetPostfix();
  if (!postfix.empty() && !IsFileName(postfix)) {
    Fail(why, "the data postfix \"" + postfix + "\" is not a folder name");
    return std::nullopt;
  }
  std::optional<std::string> folder = Folder(why);
  if (!folder) return std::nullopt;
  return *folder + (postfix.empty() ? "" : postfix + "/") + packageName + "_package.txt";
}

// Unlike package files, level files do not depend on the data postfix.
std::optional<std::string> LevelFolder::LevelFile(const std::string& packageName, int index, std::string* why) {
  if (!IsFileName(packageName)) {
    Fail(why, "\"" + packageName + "\" is not a package file name (letters, digits, '_' and '-' only)");
    return std::nullopt;
  }
  std::optional<std::string> folder = Folder(why);
  if (!folder) return std::nullopt;
  return *folder + packageName + "_level" + std::to_string(index) + ".txt";
}

bool LevelFolder::Write(const std::string& path, const std::string& text, std::string* why) {
  std::error_code ec;
  // Folders that already exist are no error.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return Fail(why, "cannot create " + std::filesystem::path(path).parent_path().string() + " : " + ec.message());
  std::string error;
  if (!Data::DataFile::WriteReplacing(path, text, error)) return Fail(why, error);
  return true;
}
