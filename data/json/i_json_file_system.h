#pragma once
// Where the JSON codec and its users keep named texts and keyed store entries.

#include <string>
#include <string_view>

namespace JsonKit::Json {

class IJsonFileSystem {
 public:
  virtual ~IJsonFileSystem() = default;
  // The text stored under path; throws FileNotFoundException when there is none.
  virtual std::string Read(std::string_view path) = 0;
  virtual void Write(std::string_view path, std::string_view content) = 0;
  // The store entry under key, empty when there is none.
  virtual std::string LoadContext(std::string_view key) = 0;
  virtual void SaveContext(std::string_view key, std::string_view content) = 0;
};

}  // namespace JsonKit::Json
