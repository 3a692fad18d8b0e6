#pragma once
// Where the level editor keeps its files: the level folder "Data/text/" in the application's data
// folder (the JSON file system reads it before the shipped texts). Names come from what the designer
// types, so only plain file names are taken (letters, digits, '_' and '-'), and nothing is ever written
// outside that folder.

#include <optional>
#include <string>

class LevelFolder {
 public:
  static constexpr size_t kMaxNameLength = 64;

  static bool IsFileName(const std::string& name);
  // "<data folder>/Data/text/", empty (with `why`) when no data folder is set.
  static std::optional<std::string> Folder(std::string* why);
  // "<folder>[<postfix>/]<packageName>_package.txt", as the JSON file system reads packageName_package.
  static std::optional<std::string> PackageFile(const std::string& packageName, std::string* why);
  // "<folder><packageName>_level<index>.txt".
  static std::optional<std::string> LevelFile(const std::string& packageName, int index, std::string* why);
  // The whole text, written beside the old file and moved over it.
  static bool Write(const std::string& path, const std::string& text, std::string* why);
};
