#pragma once
// A bad argument to the JSON codec, naming the parameter it is about.

#include <stdexcept>
#include <string>
#include <utility>

namespace JsonKit::Json {

class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace JsonKit::Json
