#pragma once
// What a match message may carry: nothing, a 32-bit integer, a text or raw bytes. A fixed set, so a
// peer can never make us build an object of its choosing.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Hollyfen {

using MatchValue = std::variant<std::monostate, int32_t, std::string, std::vector<uint8_t>>;

// "null", "Int32", "String" or "Byte[]", as the match logs name message types.
inline const char* MatchValueTypeName(const MatchValue& value) {
  static constexpr const char* kNames[] = {"null", "Int32", "String", "Byte[]"};
  return kNames[value.index()];
}

}  // namespace Hollyfen
