#pragma once
// The text form of the wallet record: a JSON array of alternating item ids and counts, written byte for
// byte in one fixed form and read back from any JSON array. Characters are escaped per 16-bit unit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Hollyfen {

class WalletRecord {
 public:
  struct Entry {
    std::string id;
    int32_t count = 0;
    bool operator==(const Entry&) const = default;
  };

  struct ReadResult {
    bool array = false;                 // the text is one JSON array
    std::vector<Entry> entries;         // the pairs that could be used, in order
    std::vector<std::string> problems;  // what was dropped or changed on the way
    // The record was taken exactly as stored.
    bool Lossless() const { return array && problems.empty(); }
  };

  // ["coin", 250, "fire", 3]
  static std::string Write(const std::vector<Entry>& entries);
  // A JSON string in the record's form: \" \\ \b \f \n \r \t, 32..126 as they are, every other unit
  // as \u and four lower-case hex digits. Bytes that are not UTF-8 count as U+FFFD.
  static std::string Quote(std::string_view text);

  // Counts are made 32-bit: a fraction is rounded (halves to even), a negative count reads as 0 and one
  // above 2147483647 as 2147483646; each such change is a problem. A trailing id without a count is
  // ignored.
  static ReadResult Read(std::string_view text);
};

}  // namespace Hollyfen
