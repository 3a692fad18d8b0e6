#pragma once
// A named text that a JSON file system cannot find (or will not open); reaches the reader's caller
// unchanged.

#include <stdexcept>
#include <string>
#include <utility>

namespace JsonKit::Json {

class FileNotFoundException : public std::runtime_error {
 public:
  FileNotFoundException(const std::string& message, std::string fileName)
      : std::runtime_error(message), fileName_(std::move(fileName)) {}
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace JsonKit::Json
