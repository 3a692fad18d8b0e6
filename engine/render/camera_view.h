#pragma once
// A camera's placement and projection frozen for one use: the conversions between world, camera,
// viewport and screen space. Screen points are pixels with the origin at the bottom left, y up;
// z of a screen or viewport point is the distance in front of the camera along its view axis.

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

struct CameraView {
  Vector3 position{};
  Quaternion rotation{};
  Quaternion inverseRotation{};
  bool orthographic = true;
  Rect window{};           // orthographic: the camera-space rectangle the view covers
  float tanHalfFov = 1;    // perspective
  float aspect = 1;
  float nearClip = 0.3f;
  float farClip = 1000;
  Rect pixelRect{};        // where on the screen the view lands
  Matrix4x4 worldToCamera; // from position and rotation, by UpdateMatrix()

  // Call after setting position and rotation.
  void UpdateMatrix();
  Vector3 WorldToCamera(Vector3 world) const { return worldToCamera.MultiplyPoint3x4(world); }
  Vector3 CameraToWorld(Vector3 local) const { return position + rotation * local; }
  Vector3 WorldToViewport(Vector3 world) const;
  Vector3 ViewportToWorld(Vector3 viewport) const;
  Vector3 ViewportToScreen(Vector3 v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
  }
  Vector3 ScreenToViewport(Vector3 s) const;
  Vector3 WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }
  Vector3 ScreenToWorld(Vector3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
  Ray ViewportToRay(Vector3 viewport) const;
  Ray ScreenToRay(Vector3 screen) const { return ViewportToRay(ScreenToViewport(screen)); }
  // Screen pixels per world unit across the view (orthographic; at unit distance for perspective).
  float PixelsPerUnit() const;
  // Whether any part of a world box lies inside the view volume.
  bool Sees(const Bounds& world) const;
};

// World box of a local box under a transform (also a world box in camera space).
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace engine
