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

std::string_view InvariantText::N0(int64_t value, char (&out)[kN0Size]) {
  // Written from the back; the magnitude is taken unsigned so the lowest 64-bit number fits too.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  size_t at = kN0Size;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) out[--at] = ',';
    out[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest > 0);
  if (value < 0) out[--at] = '-';
  return std::string_view(out + at, kN0Size - at);
}

}  // namespace Hollyfen
