/*
 * Provides a 2-D rectangle and a 3-D box with containment, overlap and growth tests. Their edge
 * rules differ: the rectangle excludes its maximum edges and ignores mere contact, while the box
 * includes its faces and counts contact as intersection. Box changes that involve corners go
 * through SetMinMax(), which restores the centre and extents form.
 */
#pragma once
// Axis-aligned rectangle (x, y is the minimum corner) and 3-D bounds (centre and extents).

#include <algorithm>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  // The corners are not sorted. If a maximum is below its minimum, the size is negative and
  // Contains() rejects every point.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  // Half-open, so a point on the edge shared by two adjacent rectangles belongs to one of them.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool operator==(const Rect& o) const {
    return Vector2(x, y) == Vector2(o.x, o.y) && Vector2(width, height) == Vector2(o.width, o.height);
  }
};

struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  constexpr Bounds() = default;
  // Takes the full size and stores half of it.
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 mn, Vector3 mx) {
    // The extents come first because the centre is derived from them.
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  // Both corners are computed before anything is overwritten. A default box is a point at the
  // origin, so growing it keeps the origin inside; start from the first real point to avoid that.
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
  }
  // The amount is added to the total size: 2 moves each face outwards by 1.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  bool Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
};

}  // namespace engine
