#pragma once
// Moves a transform along straight segments through waypoints (world or local), at an even speed over
// the whole path. The path starts where the transform stands when the tween starts; a closed path ends
// back there.

#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/transform_tween_base.h"

namespace engine {

class PathTweener final : public TransformTweenBase {
 public:
  PathTweener(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local, bool closed);

  // The point at `distance` along the polyline (extrapolated past its ends, for overshooting eases).
  static Vector3 PointAt(const std::vector<Vector3>& points, const std::vector<float>& cumulative, float distance,
                         size_t& hint);

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  std::vector<Vector3> waypoints_;
  std::vector<Vector3> points_;
  std::vector<float> cumulative_;  // path length up to each point
  bool local_;
  bool closed_;
  size_t hint_ = 0;
};

}  // namespace engine
