#pragma once
// A box that ray casts hit: centre and size in the object's local space, turned and scaled with the
// object. Only enabled colliders on active objects take part.

#include <vector>

#include "engine/component.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider(Vector3 center, Vector3 size) : center_(center), size_(size) {}
  ~BoxCollider() override;
  void OnEnable() override;
  void OnDisable() override;

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) { size_ = s; }
  // World-space box around the collider (axis-aligned; a turned collider's box is larger).
  Bounds bounds() const;

  // Where the ray first enters this box within maxDistance. A ray that starts inside the box does
  // not hit it; a collider scaled to nothing is never hit.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // Enabled colliders on active objects, in the order they were enabled.
  static const std::vector<BoxCollider*>& All();

 private:

  Vector3 center_{};
  Vector3 size_{1, 1, 1};
  bool listed_ = false;
};

}  // namespace engine
