/*
 * Turns the start position and the waypoints into a polyline with a running length per point, then
 * maps eased progress to a distance along it and writes the point found there. Capture has to run
 * before Apply, because it fills points_ and cumulative_ in step and resets the segment hint that
 * successive Apply calls share.
 */
#include "engine/tween/path_tweener.h"

#include <utility>

#include "engine/log.h"

namespace engine {

PathTweener::PathTweener(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local,
                         bool closed)
    : TransformTweenBase(transform, duration), waypoints_(std::move(waypoints)), local_(local), closed_(closed) {
  points_.reserve(waypoints_.size() + 2);
  cumulative_.reserve(waypoints_.size() + 2);
}

void PathTweener::Capture() {
  if (from_ != From::None) Log::Warning("A path tween has no start value to set; ignored");
  Vector3 start = local_ ? transform_->localPosition() : transform_->position();
  points_.clear();
  points_.push_back(start);
  for (Vector3 p : waypoints_) points_.push_back(relative_ ? start + p : p);
  if (closed_) points_.push_back(start);
  cumulative_.clear();
  float total = 0;
  cumulative_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i) {
    // Start (0,0,0) with waypoints (3,0,0) and (3,4,0) gives lengths 0, 3, 7; half progress is
    // then distance 3.5, an eighth into the second segment.
    total += Vector3::Distance(points_[i - 1], points_[i]);
    cumulative_.push_back(total);
  }
  hint_ = 0;
}

Vector3 PathTweener::PointAt(const std::vector<Vector3>& points, const std::vector<float>& cumulative,
                             float distance, size_t& hint) {
  if (points.empty()) return {};
  if (points.size() == 1) return points[0];
  const size_t last = points.size() - 2;  // index of the last segment
  // Starting from the segment found last time keeps the search short while the distance changes
  // little; a hint past the last segment falls back to 0.
  size_t i = hint <= last ? hint : 0;
  while (i > 0 && distance < cumulative[i]) --i;
  while (i < last && distance > cumulative[i + 1]) ++i;
  // Zero-length segments (a waypoint where the path already stands) are stepped over.
  while (i < last && cumulative[i + 1] - cumulative[i] <= 0 && distance >= cumulative[i + 1]) ++i;
  hint = i;
  float segment = cumulative[i + 1] - cumulative[i];
  if (segment <= 0) return distance <= cumulative[i] ? points[i] : points[i + 1];
  float k = (distance - cumulative[i]) / segment;
  return points[i] + (points[i + 1] - points[i]) * k;
}

void PathTweener::Apply(float eased, int increments) {
  float total = cumulative_.empty() ? 0 : cumulative_.back();
  Vector3 p = PointAt(points_, cumulative_, eased * total, hint_);
  // Each incremental loop shifts the path by its start-to-end offset, which is zero for a closed
  // path.
  if (increments != 0 && points_.size() > 1) p += (points_.back() - points_.front()) * static_cast<float>(increments);
  if (local_)
    transform_->SetLocalPosition(p);
  else
    transform_->SetPosition(p);
}

}  // namespace engine
