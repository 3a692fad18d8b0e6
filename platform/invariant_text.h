#pragma once
// Numbers and flags as text, the same on every machine whatever its locale: flags as "True"/"False",
// floats in their shortest round-trip form ("1", "0.25", "NaN"), whole numbers with their digits in
// groups of three ("1,234,567", the "N0" form).

#include <cstdint>
#include <string>
#include <string_view>

namespace Hollyfen {

class InvariantText {
 public:
  static std::string Bool(bool value) { return value ? "True" : "False"; }
  static std::string Float(float value);
  static std::string Double(double value);

  static constexpr size_t kN0Size = 32;  // room for any 64-bit number with its separators
  static std::string N0(int64_t value) {
    char buf[kN0Size];
    return std::string(N0(value, buf));
  }
  // The same written into `out`, for callers that must not allocate; the text lives in `out`.
  static std::string_view N0(int64_t value, char (&out)[kN0Size]);
};

}  // namespace Hollyfen
