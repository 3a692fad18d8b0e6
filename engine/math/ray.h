#pragma once
// A half-line from an origin along a unit direction, as camera rays and ray casts use it.

#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
