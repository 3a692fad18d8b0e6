/*
 * Declares a 4x4 float matrix stored row by row, whose fourth column carries the translation.
 * Points can be transformed with or without the perspective divide, and directions without
 * translation.
 */
#pragma once
// Column-vector affine transforms: translation * rotation * scale.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct Matrix4x4 {
  // The identity default matters: the builders fill in only some cells, and inverse() returns an
  // untouched matrix when it cannot invert.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[row][col]

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;   // full projective multiply
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
  Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace engine
