/*
 * Builds affine and orthographic matrices, multiplies them and applies them to points and
 * directions. Builders start from a default matrix, which is the identity, and write just the
 * cells that differ. Vectors are columns, so in a product the right-hand matrix acts first, and
 * translation sits in the last column. The inverse is general and also covers matrices whose
 * bottom row is not 0, 0, 0, 1.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

// Writes the combined matrix directly instead of multiplying three. Each rotation column is
// multiplied by one scale component, so scale acts before rotation, and translation comes last.
// With scale (2, 1, 1), 90 degrees about Z and translation (1, 2, 3), the point (1, 0, 0) goes to
// (2, 0, 0), then (0, 2, 0), then (1, 4, 3).
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& rIn, Vector3 s) {
  // The matrix terms below hold for unit quaternions; a longer or shorter one would distort the
  // result.
  Quaternion r = rIn.normalized();
  float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
  float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
  float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
  Matrix4x4 out;
  out.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  out.m[0][1] = (2 * (xy - wz)) * s.y;
  out.m[0][2] = (2 * (xz + wy)) * s.z;
  out.m[1][0] = (2 * (xy + wz)) * s.x;
  out.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  out.m[1][2] = (2 * (yz - wx)) * s.z;
  out.m[2][0] = (2 * (xz - wy)) * s.x;
  out.m[2][1] = (2 * (yz + wx)) * s.y;
  out.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  out.m[0][3] = t.x;
  out.m[1][3] = t.y;
  out.m[2][3] = t.z;
  return out;
}

// Maps the box to -1..1 on each axis. For l = 0 and r = 10, x = 10 gives 2 - 1 = 1. Z is negated,
// so z = -n maps to -1 and z = -f to 1. Opposite planes must differ, or the divisions are by zero.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 o;
  o.m[0][0] = 2 / (r - l);
  o.m[1][1] = 2 / (t - b);
  o.m[2][2] = -2 / (f - n);
  o.m[0][3] = -(r + l) / (r - l);
  o.m[1][3] = -(t + b) / (t - b);
  o.m[2][3] = -(f + n) / (f - n);
  return o;
}

// Accumulates into a separate matrix, so the operands stay intact while they are still being read.
// Applying the product to a column vector applies `o` first and this matrix second.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[r][k] * o.m[k][c];
      out.m[r][c] = v;
    }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  // The division is skipped for w = 1, where it would change nothing, and for w = 0, where it is
  // impossible; in the latter case the undivided coordinates are returned.
  if (w != 0 && w != 1) return {x / w, y / w, z / w};
  return {x, y, z};
}

// Ignores the bottom row, so it matches MultiplyPoint() when that row is 0, 0, 0, 1, as TRS() and
// Ortho() leave it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, as suits directions and offsets. Scale still applies, so the
// length may change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // General 4x4 inverse by cofactors.
  const float* a = &m[0][0];
  // Holds the cofactors already transposed: the element at row r, column c of the matrix is a[r *
  // 4 + c], and inv uses the same row-major layout. Dividing it by the determinant therefore gives
  // the inverse with no further transposition.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first row, reusing the cofactors in the first column of inv.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 out;
  // A matrix that is singular or nearly so yields the identity, not an error. The test is
  // absolute: a uniform scale of 1e-11 has a determinant near 1e-33 and takes this exit, although
  // it is invertible in theory. Callers that must tell the cases apart have to check beforehand.
  if (std::fabs(det) < 1e-30f) return out;
  float* o = &out.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
  return out;
}

}  // namespace engine
