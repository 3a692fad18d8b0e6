#pragma once
// Ray casts against the box colliders of active objects, filtered by a layer mask. Hits are sorted
// nearest first (equal distances in the colliders' enabling order), so the first hit is the one in
// front: a curtain over a screen is hit before the play area behind it.

#include <limits>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Every layer but "Ignore Raycast" (layer 2), as the engines do.
  static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
  static constexpr unsigned kAllLayers = ~0u;

  // The nearest hit, if any.
  static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                      unsigned layerMask = kDefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                      unsigned layerMask = kDefaultRaycastLayers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
  }
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            unsigned layerMask = kDefaultRaycastLayers);
  // The same into a caller's buffer (cleared first), for per-frame use without allocation.
  static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance = kInfinity,
                        unsigned layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
