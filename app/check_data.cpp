#include "app/check_data.h"

#include "data/data_builder.h"
#include "data/data_file.h"
#include "data/root.h"

namespace app {

int CheckDataFile(const std::string& path, std::FILE* out, std::FILE* err) {
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = Data::DataFile::ReadBytes(path, error);
  if (!bytes) {
    std::fprintf(err, "gleamwhirl: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<Data::Root> root;
  try {
    root = Data::DataBuilder::Decode<Data::Root>(*bytes);
  } catch (const std::exception& e) {
    std::fprintf(err, "gleamwhirl: %s: %s\n", path.c_str(), e.what());
    return 1;
  }
  if (const std::optional<std::string> fault = root->CheckLevelRows()) {
    std::fprintf(err, "gleamwhirl: %s: %s\n", path.c_str(), fault->c_str());
    return 1;
  }
  const size_t levels = root->LevelCount();
  std::fprintf(out, "%s: %zu packages, %zu levels, %zu weekend quest sets\n", path.c_str(), root->packages.size(),
               levels, root->weekendQuests.size());
  if (levels == 0) {
    std::fprintf(err, "gleamwhirl: %s: the game needs at least one package with a level\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
