#pragma once
// A failure of the JSON reader: malformed text or a value that does not fit its member, with the byte
// index at which reading stopped so that callers can report a line and column.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace JsonKit::Json {

class JsonDeserializationException : public std::runtime_error {
 public:
  JsonDeserializationException(const std::string& message, size_t index)
      : std::runtime_error(message), index_(index) {}

  size_t index() const { return index_; }

  // The linked text the failure is in; empty when it is in the text the caller handed to the reader.
  const std::string& textName() const { return textName_; }
  void SetTextName(std::string name) { textName_ = std::move(name); }

  // Line and column of the failing index, both counted from 1. Walking back from the index (at most the
  // end of source), every character passed adds to the column until the first line feed has been passed
  // (that one counts too); every line feed passed adds a line. Columns count characters, not bytes.
  std::pair<int, int> GetLineAndColumn(std::string_view source) const;
  void GetLineAndColumn(std::string_view source, int& line, int& column) const;

 private:
  size_t index_;
  std::string textName_;
};

// A well-formed value of the wrong kind for the member it is read into (a text where a number belongs).
class JsonTypeCoercionException : public JsonDeserializationException {
 public:
  using JsonDeserializationException::JsonDeserializationException;
};

}  // namespace JsonKit::Json
