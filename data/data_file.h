#pragma once
// A whole data file on disk: read at once, or written beside the old one and moved over it so that a
// failed write never leaves half a file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data {

class DataFile {
 public:
  // The file's bytes; none with error set ("<path> : no such file") when it cannot be read.
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path, std::string& error);
  // False with error set when the file could not be written; the old file is then untouched.
  static bool WriteReplacing(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace Data
