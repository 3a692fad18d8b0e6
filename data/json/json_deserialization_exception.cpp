/*
 * Finds the line and column of a failed read by walking back from its index to the start of the
 * source.
 */
#include "data/json/json_deserialization_exception.h"

#include <algorithm>

namespace JsonKit::Json {

void JsonDeserializationException::GetLineAndColumn(std::string_view source, int& line, int& column) const {
  line = 1;
  column = 1;
  bool passedLineFeed = false;
  size_t i = std::min(index_, source.size());
  while (i > 0) {
    --i;
    const auto c = static_cast<unsigned char>(source[i]);
    const bool continuation = (c & 0xC0) == 0x80;  // the tail of a multi-byte character
    if (!passedLineFeed && !continuation) ++column;
    if (c == '\n') {
      ++line;
      passedLineFeed = true;
    }
  }
}

std::pair<int, int> JsonDeserializationException::GetLineAndColumn(std::string_view source) const {
  std::pair<int, int> at;
  GetLineAndColumn(source, at.first, at.second);
  return at;
}

}  // namespace JsonKit::Json
