/*
 * Text, comparison and geometry for grid cells, with coordinate differences taken in wider types
 * so that distant cells cannot overflow.
 */
#include "platform/point.h"

#include <cmath>

#include "platform/debugger.h"

std::string Point::ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

bool Point::Equals(const Point* other) const {
  if (!Hollyfen::Debugger::Assert(other != nullptr, "Point.Equals : the other point is null")) return false;
  return *this == *other;
}

float Point::DistanceTo(Point other) const {
  const double dx = static_cast<double>(x) - other.x;
  const double dy = static_cast<double>(y) - other.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The sign pair (0,0) is not in the table, so equal points fall through to -1.
int Point::DirectionTo(Point other) const {
  auto sign = [](int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  // Subtracting in 64 bits keeps the sign right: 5 - INT_MIN would overflow 32 bits.
  const int sx = sign(int64_t{x} - other.x);
  const int sy = sign(int64_t{y} - other.y);
  static constexpr int kOrder[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (int i = 0; i < 8; ++i)
    if (kOrder[i][0] == sx && kOrder[i][1] == sy) return i;
  return -1;
}
