/*
 * Reads a whole data file, decodes it and checks that it holds something playable. ReadDataFile
 * covers faults of the file itself, CheckDataFile those of its contents, and both end in one
 * message on err and a result of 1. The summary is printed only after the last check has passed.
 */
#include "app/check_data.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/data_builder.h"
#include "data/root.h"

namespace app {
namespace {

// The file's bytes, or none with the reason in `error`.
std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& path, std::string& error) {
  std::error_code ec;
  // With an error_code, status does not throw; a missing file shows in the returned type.
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(st)) {
    error = "no such file";
    return std::nullopt;
  }
  // Refuses directories and devices before reading, since a device may never reach an end.
  if (!std::filesystem::is_regular_file(st)) {
    error = "not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("cannot be opened (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  if (bytes.empty()) {
    error = "empty data file";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

int CheckDataFile(const std::string& path, std::FILE* out, std::FILE* err) {
  auto fail = [&](const std::string& why) {
    std::fprintf(err, "gleamwhirl: %s: %s\n", path.c_str(), why.c_str());
    return 1;
  };
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(path, error);
  if (!bytes) return fail(error);
  std::unique_ptr<Data::Root> root;
  // Decode signals bad bytes by throwing, which becomes an ordinary failure here.
  try {
    root = Data::DataBuilder::Decode<Data::Root>(*bytes);
  } catch (const std::exception& e) {
    return fail(std::string("not a data file (") + e.what() + ")");
  }
  if (root->packages.empty()) return fail("not a data file (it holds no level package)");
  if (const std::optional<std::string> fault = root->CheckLevelRows()) return fail(*fault);
  const size_t levels = root->LevelCount();
  // Packages may exist and still hold no levels.
  if (levels == 0) return fail("the game needs at least one package with a level");
  std::fprintf(out, "%s: %zu packages, %zu levels, %zu weekend quest sets\n", path.c_str(), root->packages.size(),
               levels, root->weekendQuests.size());
  return 0;
}

}  // namespace app
