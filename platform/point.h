#pragma once
// A grid cell (column x, row y), copied and compared by value. Shared by the board geometry and the
// outline meshes, so it lives in the lowest layer that needs it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  static const Point Empty;

  constexpr Point() = default;
  constexpr Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Each field clamped into [min, max].
  constexpr Point(int32_t x_, int32_t y_, int32_t min, int32_t max) : x(Clamp(x_, min, max)), y(Clamp(y_, min, max)) {}

  constexpr int32_t X() const { return x; }
  constexpr int32_t Y() const { return y; }
  void SetX(int32_t v) { x = v; }
  void SetY(int32_t v) { y = v; }

  void Set(Point p) { *this = p; }
  void Set(int32_t x_, int32_t y_) {
    x = x_;
    y = y_;
  }
  // This becomes p1 - p2, optionally with both fields clamped into [min, max].
  void SetFromOffset(Point p1, Point p2) { *this = p1 - p2; }
  void SetFromOffset(Point p1, Point p2, int32_t min, int32_t max) {
    *this = p1 - p2;
    x = Clamp(x, min, max);
    y = Clamp(y, min, max);
  }

  // "[x,y]"
  std::string ToString() const;
  // False, with a failed assertion, when there is nothing to compare with.
  bool Equals(const Point* other) const;
  constexpr int32_t GetHashCode() const { return x ^ y; }

  // Euclidean distance in cells.
  float DistanceTo(Point other) const;
  bool Adjacent(Point other) const { return DistanceTo(other) == 1.0f; }
  // Index of (sign(x - other.x), sign(y - other.y)) in the order (0,-1), (1,-1), (1,0), (1,1), (0,1),
  // (-1,1), (-1,0), (-1,-1); -1 for the same point.
  int DirectionTo(Point other) const;

  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const Point& o) const = default;

 private:
  static constexpr int32_t Clamp(int32_t v, int32_t min, int32_t max) { return v < min ? min : (v > max ? max : v); }
};

inline constexpr Point Point::Empty{0, 0};

template <>
struct std::hash<Point> {
  size_t operator()(const Point& p) const noexcept { return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode())); }
};
