/*
 * Stores only the local placement; world values are computed from it and the owner's parents at
 * each call. Moving a parent therefore moves its children without any update step, at the cost of
 * a walk up the hierarchy per read. World setters convert their argument into local terms, so a
 * later change of a parent still carries the object along.
 */
#pragma once
// Placement of a scene object: local position, rotation and scale, and the world placement they give.

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// A forward declaration is enough, as only pointers to it are used here.
class GameObject;

class Transform {
 public:
  // owner must not be null: parent() reads through it, and every world query calls parent().
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  // Keeps the stored quaternion at unit length, so repeated Rotate() calls do not build up
  // rounding error.
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s, s}; }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  // Inverts the full matrix afresh at each call. The inverse exists only if no scale up the chain
  // is zero.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  // Directions are only turned: position and scale leave them alone, so their length is kept.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

  void Translate(Vector3 d) { localPosition_ += d; }
  // Rotation about the object's own axes by Euler degrees.
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  // Starts at 1, since zero would collapse the object and its children to a point.
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
