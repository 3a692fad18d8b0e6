#pragma once
// Keeps its object at one of nine points of a camera's view (corners, edge middles, centre), so UI
// hung under it follows the screen's edges. Placed when enabled and again after every frame's updates.

#include "engine/component.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/render/anchor_point.h"

namespace engine {

class Camera;

class CameraAnchor : public Component {
 public:
  CameraAnchor() = default;
  explicit CameraAnchor(AnchorPoint point) : point_(point) {}
  void OnEnable() override { UpdateAnchor(); }
  void LateUpdate() override { UpdateAnchor(); }

  AnchorPoint anchorPoint() const { return point_; }
  void SetAnchorPoint(AnchorPoint p) { point_ = p; }
  // The camera followed: the one set, else the nearest camera among the ancestors, else the main one.
  Camera* anchorCamera() const;
  void SetAnchorCamera(Camera* camera);
  // Offset from the point in screen pixels.
  Vector2 offsetPixels() const { return offset_; }
  void SetOffsetPixels(Vector2 px) { offset_ = px; }

  // Moves the object to the point now (its z stays).
  void UpdateAnchor();

 private:
  AnchorPoint point_ = AnchorPoint::MiddleCenter;
  Ref<Camera> camera_;
  Vector2 offset_{};
};

}  // namespace engine
