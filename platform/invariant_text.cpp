#include "platform/invariant_text.h"

#include <charconv>
#include <cmath>

namespace Hollyfen {
namespace {

template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string out(buf, res.ptr);
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

}  // namespace

std::string InvariantText::Float(float value) { return Shortest(value); }
std::string InvariantText::Double(double value) { return Shortest(value); }

}  // namespace Hollyfen
