/*
 * Reads and writes whole files for the data loader, reporting failure through the return value and
 * a message that names the path.
 */
#include "data/data_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Data {

std::optional<std::vector<uint8_t>> DataFile::ReadBytes(const std::string& path, std::string& error) {
  std::error_code ec;
  // The error_code overload reports trouble without throwing. A directory also counts as no such
  // file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + " : no such file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + " : cannot be opened";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + " : cannot be read";
    return std::nullopt;
  }
  return bytes;
}

bool DataFile::WriteReplacing(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when flushed, so the stream is closed before its state is
    // checked. Renaming earlier could put a short file in place.
    out.close();
    if (!out) {
      error = "cannot write " + temp;
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path + " : " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace Data
