#pragma once
// A failure of the JSON writer: the object graph nests too deep, or a class cannot be written as marked.

#include <stdexcept>
#include <string>

namespace JsonKit::Json {

class JsonSerializationException : public std::runtime_error {
 public:
  explicit JsonSerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace JsonKit::Json
