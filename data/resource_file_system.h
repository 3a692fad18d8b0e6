#pragma once
// The game's JSON file system: named texts are files "Data/text/<subPath>/<name>.txt", looked up in the
// application's data folder first (where the level editor's files go) and then in the resource folders
// shipped with the game; keyed entries live in PlayerPrefs. Writing texts is off (the shipped game never
// writes them).

#include <string>
#include <string_view>

#include "data/json/i_json_file_system.h"

namespace Data {

class ResourceFileSystem : public JsonKit::Json::IJsonFileSystem {
 public:
  // The folder of the data set in use (set by DataContainer::SetPostfix); empty by default.
  static const std::string& subPath();
  static void SetSubPath(std::string subPath);
  // The application's data folder, a writable one that start-up sets (under the player's data
  // directory); unset by default, when only the shipped resources are read and nothing is saved.
  static const std::string& dataPath();
  static void SetDataPath(std::string path);
  // Data/text/<subPath>/<path>.txt, the name of a text inside a resource folder.
  static std::string TextName(std::string_view path);
  // <dataPath>/<TextName>
  static std::string TextPath(std::string_view path);

  // The whole file, from the data folder when it has it, else from the resource folders;
  // FileNotFoundException when it is in neither, or when the name would lead out of the text folder
  // (a ".." step or an absolute path), since names come from data files.
  std::string Read(std::string_view path) override;
  void Write(std::string_view, std::string_view) override {}
  std::string LoadContext(std::string_view key) override;
  void SaveContext(std::string_view key, std::string_view content) override;

  static void ResetForTests();
};

}  // namespace Data
