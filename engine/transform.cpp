/*
 * Works out world placement by recursing up the parents, and world setters by undoing the parent's
 * placement; nothing is cached.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  Transform* p = parent();
  // World rotation is parent * local, so local is inverse(parent) * q, in that order. Normalising
  // removes rounding drift.
  localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * q : q).normalized();
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  // Multiplies scales axis by axis and ignores rotation, so it cannot express skew.
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
