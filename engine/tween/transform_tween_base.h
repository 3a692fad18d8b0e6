#pragma once
// What every tween of one transform shares: it is found by its transform, watched through the
// transform's object, and spreads a start value given to From() over the axes.

#include "engine/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TransformTweenBase : public TweenCore {
 public:
  // Found by its transform (and by a target set on it).
  void Prefetch() const override {
    TweenCore::Prefetch();
    __builtin_prefetch(transform_);
  }
  bool MatchesTarget(const void* key) const override {
    return key && (key == transform_ || TweenCore::MatchesTarget(key));
  }

 protected:
  TransformTweenBase(Transform& transform, float duration);

  // Axis `i` of the From() value: one number counts for every axis, a missing axis takes the first.
  float FromAxis(int i) const { return fromValue()[fromCount() == 1 ? 0 : (i < fromCount() ? i : 0)]; }

  Transform* transform_;
};

}  // namespace engine
