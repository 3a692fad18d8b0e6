/*
 * Defines a 2-D float vector passed by value, with arithmetic, interpolation and angle helpers.
 * Equality is tolerant, while functions that divide by a length first test for values near zero
 * and return a defined result. The plain division operator makes no such test.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Equal when the squared distance is below 1e-10, the tolerance the game relies on.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  // Defined through the tolerant equality, so vectors less than about 1e-5 apart do not count as
  // different.
  bool operator!=(Vector2 o) const { return !(*this == o); }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors no longer than 1e-5 become zero instead of being scaled up from noise, so callers
  // cannot assume unit length.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamped here, so the result stays between the two ends.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // The normal must have unit length: (1, -1) against (0, 1) gives (1, -1) + (0, 2) = (1, 1).
  static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
  // Returns an unsigned angle from 0 to 180 degrees, or 0 if either vector is almost zero. The
  // order of the arguments does not matter.
  static float Angle(Vector2 from, Vector2 to) {
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0;
    float c = Dot(from, to) / d;
    // Rounding can push the cosine slightly past ±1, where acos would return NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return std::acos(c) * 57.29578f;
  }
};

// Lets the scalar stand on the left; the member operator covers just the other order.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
