#pragma once
// The stored records of the live events are short texts of decimal integers joined by a separator
// ("2024,44,1,0"); this splits, reads and joins them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordText {
 public:
  // Every piece between separators, empty ones included ("" is one empty piece).
  static std::vector<std::string> Split(std::string_view text, char separator);
  static std::string Join(const std::vector<std::string>& pieces, char separator);
  // The whole piece as a decimal integer (an optional minus sign, digits, nothing else); none otherwise.
  static std::optional<int> ParseInt(std::string_view piece);
};
