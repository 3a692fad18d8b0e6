#pragma once
// Moves a transform along straight segments through waypoints (world or local), at an even speed over
// the whole path. The path starts where the transform stands when the tween starts; a closed path ends
// back there.

#include <vector>

#include "engine/math/vector3.h"
#include "engine/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {

class PathTweener final : public TweenCore {
 public:
  PathTweener(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local, bool closed);

  // The point at `distance` along the polyline (extrapolated past its ends, for overshooting eases).
  static Vector3 PointAt(const std::vector<Vector3>& points, const std::vector<float>& cumulative, float distance,
                         size_t& hint);

  // Found by its transform (and by a target set on it); watched through the transform's object.
  void Prefetch() const override {
    TweenCore::Prefetch();
    __builtin_prefetch(transform_);
  }
  bool MatchesTarget(const void* key) const override {
    return key && (key == transform_ || TweenCore::MatchesTarget(key));
  }

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Transform* transform_;
  std::vector<Vector3> waypoints_;
  std::vector<Vector3> points_;
  std::vector<float> cumulative_;  // path length up to each point
  bool local_;
  bool closed_;
  size_t hint_ = 0;
};

}  // namespace engine
