/*
 * Splits text at a separator, joins pieces back and reads a piece as an integer; Join undoes Split
 * for the same separator.
 */
#include "events/record_text.h"

#include <charconv>

std::vector<std::string> RecordText::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

std::string RecordText::Join(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) text += separator;
    text += pieces[i];
  }
  return text;
}

std::optional<int> RecordText::ParseInt(std::string_view piece) {
  int value = 0;
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, value);
  // Stopping before the end refuses "12a", and the error code refuses "abc" and numbers too large
  // for an int, so no partial value gets out.
  if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
