#pragma once
// Where a ray met a collider.

#include "engine/math/vector3.h"

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
  BoxCollider* collider = nullptr;  // valid within the frame of the cast
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;

  GameObject* gameObject() const;
};

}  // namespace engine
