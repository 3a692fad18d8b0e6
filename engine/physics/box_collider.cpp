/*
 * Keeps the enabled colliders in a shared list and works out a box's world bounds and where a ray
 * enters it. Enabling joins the list, disabling and destruction leave it, and listed_ carries the
 * membership between these calls. The ray test moves the ray into local space, clips it against
 * the three pairs of faces and turns the result back to world space.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/enabled_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {
namespace {

using Listed = EnabledList<BoxCollider>;

float Det3(const Matrix4x4& m) {
  return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
         m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
         m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

BoxCollider::~BoxCollider() { Listed::Leave(this, listed_); }

void BoxCollider::OnEnable() {
  Listed::Join(this, listed_);
}

void BoxCollider::OnDisable() { Listed::Leave(this, listed_); }

const std::vector<BoxCollider*>& BoxCollider::All() { return Listed::All(); }

Bounds BoxCollider::bounds() const {
  Matrix4x4 m = transform().localToWorldMatrix();
  Vector3 h = size_ * 0.5f;
  Bounds out(m.MultiplyPoint3x4(center_ - h), Vector3::zero());
  // The bits of i pick the corner: i = 5 is +x, -y, +z. Corner 0 already seeded the box.
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(m.MultiplyPoint3x4(center_ + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z)));
  return out;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  Matrix4x4 m = transform().localToWorldMatrix();
  // A flattened box has a determinant near zero and no usable inverse.
  if (std::fabs(Det3(m)) < 1e-12f) return false;
  Matrix4x4 inv = m.inverse();
  // The same parameter t walks the ray in both spaces, so distances come out in world units.
  Vector3 o = inv.MultiplyPoint3x4(ray.origin) - center_;
  Vector3 d = inv.MultiplyVector(ray.direction);
  Vector3 h = Vector3(std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)) * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0;
  for (int a = 0; a < 3; ++a) {
    // Parallel to this pair of faces there is nothing to divide by: the ray misses if it runs
    // outside them, otherwise the axis sets no limit.
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < -h[a] || o[a] > h[a]) return false;
      continue;
    }
    // With o = -10, d = 1 and h = 0.5 the ray is between the faces from t = 9.5 to 10.5.
    float t1 = (-h[a] - o[a]) / d[a], t2 = (h[a] - o[a]) / d[a];
    float enterSign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      enterSign = 1;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = a;
      sign = enterSign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  // No axis is set for a zero direction; a negative tNear means the box is behind the start or
  // around it.
  if (axis < 0 || tNear < 0 || tNear > maxDistance) return false;
  Vector3 localNormal;
  localNormal[axis] = sign;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = tNear;
  hit.point = ray.GetPoint(tNear);
  hit.normal = m.MultiplyVector(localNormal).normalized();
  return true;
}

}  // namespace engine
