#pragma once
// The game's JSON file system: named texts are files under the data folder's "Data/text/<subPath>/",
// keyed entries live in PlayerPrefs. Writing texts is off (the shipped game never writes them).

#include <string>
#include <string_view>

#include "data/json/i_json_file_system.h"

namespace Data {

class ResourceFileSystem : public JsonKit::Json::IJsonFileSystem {
 public:
  // The folder of the data set in use (set by DataContainer::SetPostfix); empty by default.
  static const std::string& subPath();
  static void SetSubPath(std::string subPath);
  // The application's data folder; the source tree's resources/ folder by default.
  static const std::string& dataPath();
  static void SetDataPath(std::string path);
  // <dataPath>/Data/text/<subPath>/<path>.txt
  static std::string TextPath(std::string_view path);

  // The whole file; FileNotFoundException when it is missing, or when the name would lead out of the
  // text folder (a ".." step or an absolute path), since names come from data files.
  std::string Read(std::string_view path) override;
  void Write(std::string_view, std::string_view) override {}
  std::string LoadContext(std::string_view key) override;
  void SaveContext(std::string_view key, std::string_view content) override;

  static void ResetForTests();
};

}  // namespace Data
