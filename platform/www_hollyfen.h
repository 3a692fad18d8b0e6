#pragma once
// Builds the enciphered query parameter the game's server reads: the table joined as name=value
// pairs (each part percent-encoded), enciphered with the Encryptor and percent-encoded again.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Hollyfen {

class WWWHollyfen {
 public:
  using Table = std::vector<std::pair<std::string, std::string>>;

  // None, with an error, for an empty table or when the text cannot be enciphered (no key configured).
  static std::optional<std::string> GetParametar(const Table& table);
  // Percent-encoding of the UTF-8 bytes: letters, digits and "-._~" stay, every other byte is %XX.
  static std::string EscapeURL(std::string_view text);
};

}  // namespace Hollyfen
