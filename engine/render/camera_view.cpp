/*
 * Carries points between world and viewport by way of camera space, builds rays and tests boxes
 * against the view. Orthographic views map through the window, perspective ones through half the
 * view's height at the point's depth. Going into camera space uses the matrix from UpdateMatrix,
 * coming back uses position and rotation directly, so the two disagree if the matrix is stale.
 */
#include "engine/render/camera_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CameraView::UpdateMatrix() {
  inverseRotation = Quaternion::Inverse(rotation);
  // The right-hand factor applies first: the camera moves to the origin before its turn is undone.
  worldToCamera = Matrix4x4::TRS(Vector3::zero(), inverseRotation, Vector3::one()) * Matrix4x4::Translate(-position);
}

Vector3 CameraView::WorldToViewport(Vector3 world) const {
  Vector3 c = WorldToCamera(world);
  if (orthographic) {
    float w = window.width != 0 ? window.width : 1;
    float h = window.height != 0 ? window.height : 1;
    return {(c.x - window.x) / w, (c.y - window.y) / h, c.z};
  }
  // Keeps the divisions below from dividing by a zero depth; the z returned is still the real one.
  float z = std::fabs(c.z) > 1e-6f ? c.z : 1e-6f;
  float hh = z * tanHalfFov;
  // At depth 10 with tanHalfFov 0.5, hh is 5, so c.y = 5 lands on the top edge, 1.
  return {0.5f + 0.5f * c.x / (hh * aspect), 0.5f + 0.5f * c.y / hh, c.z};
}

Vector3 CameraView::ViewportToWorld(Vector3 v) const {
  Vector3 c;
  if (orthographic) {
    c = {window.x + v.x * window.width, window.y + v.y * window.height, v.z};
  } else {
    float hh = v.z * tanHalfFov;
    c = {(v.x * 2 - 1) * hh * aspect, (v.y * 2 - 1) * hh, v.z};
  }
  return CameraToWorld(c);
}

Vector3 CameraView::ScreenToViewport(Vector3 s) const {
  float w = pixelRect.width != 0 ? pixelRect.width : 1;
  float h = pixelRect.height != 0 ? pixelRect.height : 1;
  return {(s.x - pixelRect.x) / w, (s.y - pixelRect.y) / h, s.z};
}

Ray CameraView::ViewportToRay(Vector3 viewport) const {
  Vector3 start = ViewportToWorld({viewport.x, viewport.y, nearClip});
  if (orthographic) return Ray(start, rotation * Vector3::forward());
  // Perspective rays fan out from the camera's position through the near-plane point.
  return Ray(start, start - position);
}

float CameraView::PixelsPerUnit() const {
  if (orthographic) return window.height != 0 ? pixelRect.height / window.height : 0;
  return tanHalfFov > 0 ? pixelRect.height / (2 * tanHalfFov) : 0;
}

bool CameraView::Sees(const Bounds& world) const {
  Bounds box = TransformBounds(worldToCamera, world);  // the box in camera space
  Vector3 lo = box.center - box.extents, hi = box.center + box.extents;
  if (hi.z < nearClip || lo.z > farClip) return false;
  if (orthographic)
    return hi.x >= window.xMin() && lo.x <= window.xMax() && hi.y >= window.yMin() && lo.y <= window.yMax();
  // Perspective: test against the view's footprint at the box's farthest depth, a loose but safe test.
  float hh = std::max(hi.z, nearClip) * tanHalfFov;
  float hw = hh * aspect;
  return hi.x >= -hw && lo.x <= hw && hi.y >= -hh && lo.y <= hh;
}

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  // Centre through the matrix, extents through its absolute values: the tight box around the turned box.
  Bounds out;
  out.center = m.MultiplyPoint3x4(local.center);
  const Vector3& e = local.extents;
  // A box with extents (1, 1, 0) turned 45 degrees about z gets 0.707 + 0.707 = 1.414 in x and y.
  for (int i = 0; i < 3; ++i)
    out.extents[i] = std::fabs(m.m[i][0]) * e.x + std::fabs(m.m[i][1]) * e.y + std::fabs(m.m[i][2]) * e.z;
  return out;
}

}  // namespace engine
