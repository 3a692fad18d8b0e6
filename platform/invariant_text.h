#pragma once
// Numbers and flags as text, the same on every machine whatever its locale: flags as "True"/"False",
// floats in their shortest round-trip form ("1", "0.25", "NaN").

#include <string>

namespace Hollyfen {

class InvariantText {
 public:
  static std::string Bool(bool value) { return value ? "True" : "False"; }
  static std::string Float(float value);
  static std::string Double(double value);
};

}  // namespace Hollyfen
