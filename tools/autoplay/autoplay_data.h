#pragma once
// The levels the automatic player plays: a data file read as the game reads it, decoded and numbered
// over all packages.

#include <memory>
#include <string>

namespace Data {
class Root;
}

class AutoplayData {
 public:
  // None, with `error` set, when the file cannot be read or is not a data file.
  static std::unique_ptr<Data::Root> Load(const std::string& path, std::string& error);
};
