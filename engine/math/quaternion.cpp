/*
 * Implements rotations as quaternions: building them from angles, axes or directions, combining
 * and interpolating them, and reading angles back. In a product the right-hand rotation acts
 * first, and Euler() and eulerAngles() must agree on the same product order. A quaternion and its
 * negation are the same rotation, so interpolation and angle measurement handle the sign
 * explicitly. Near-zero quaternions fall back to the identity when normalised or inverted.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// Quaternions store half angles, hence the 0.5. Euler(0, 0, 90) has z = w = sin 45 = 0.7071.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

// The axis may have any length above 1e-5; below that, normalized() returns zero and no valid axis
// is left.
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of qy * qx * qz: read the rotation matrix.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near X = ±90 degrees the Y and Z turns share an axis, so just their combination can be
  // recovered. The threshold takes effect about 0.26 degrees from the pole.
  if (std::fabs(sinX) > 0.99999f) {
    // Gimbal lock: put all of the remaining rotation on Y.
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Snaps values within 1e-4 of a full turn to 0, so a rounding error such as -0.00001 does not
    // read as almost 360.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// Hamilton product, which is not commutative: the result rotates by `o` first, then by this
// quaternion.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates with two cross products instead of a matrix; this quaternion must have unit length. For
// 90 degrees about Z and v = (1, 0, 0), t is (0, 1.414, 0), and the sum is (1, 0, 0) + (0, 1, 0) +
// (-1, 0, 0) = (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Dividing the conjugate by the squared length makes this correct for non-unit input too.
Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n < 1e-20f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-20f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float cosTheta = Dot(a, b);
  // Negating all four components keeps the rotation but picks the nearer representation. Between
  // 350 and 10 degrees about Z the dot product is about -0.985, so without the flip the path would
  // cover 340 degrees instead of 20.
  if (cosTheta < 0) {  // the short way
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float k0, k1;
  // For nearly equal inputs sin(theta) approaches zero, so plain linear weights replace the
  // division.
  if (cosTheta > 0.9995f) {
    k0 = 1 - t;
    k1 = t;
  } else {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    k0 = std::sin((1 - t) * theta) / s;
    k1 = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as one rotation; the upper limit keeps rounding from
  // pushing acos out of its domain.
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Angles below roughly 0.16
  // degrees are reported as 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized(), t = to.normalized();
  float d = Vector3::Dot(f, t);
  if (d >= 1.0f - 1e-6f) return identity();
  // Opposite vectors have a zero cross product and no unique axis. A perpendicular one is taken
  // from the right vector, or from up when `f` lies along right.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // The cross product has length sin(angle) and w is 1 + cos(angle); normalising gives the
  // half-angle form without trigonometry. A zero-length input has d = 0 and ends as the identity.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // With `up` parallel to `forward` there is no side direction, so the shortest turn from +Z is
  // used and roll is left to it.
  if (r.sqrMagnitude() < 1e-10f) return FromToRotation(Vector3::forward(), f);
  Vector3 u = Vector3::Cross(f, r);
  // Matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component chosen to be well away from zero. Facing (0, 0,
  // -1) has diagonal -1, 1, -1 and trace -1, so the Y branch runs with s = 4 and gives (0, 1, 0,
  // 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace engine
