/*
 * Interpolates one vector of a transform between a start and an end fixed in Capture; the channel
 * picks the getter and setter. The axis mask says which components the tween drives, and Apply
 * takes the others from the transform's present value.
 */
#include "engine/tween/transform_tweener.h"

#include <utility>

namespace engine {

TransformTweener::TransformTweener(Transform& transform, TransformChannel channel, Vector3 end, uint8_t axes,
                                   float duration)
    : TransformTweenBase(transform, duration), start_(end), end_(end), channel_(channel), axes_(axes), given_(end) {}

Vector3 TransformTweener::Read() const {
  switch (channel_) {
    case TransformChannel::Position: return transform_->position();
    case TransformChannel::LocalPosition: return transform_->localPosition();
    case TransformChannel::LocalScale: return transform_->localScale();
  }
  return {};
}

void TransformTweener::Write(Vector3 v) const {
  switch (channel_) {
    case TransformChannel::Position: transform_->SetPosition(v); break;
    case TransformChannel::LocalPosition: transform_->SetLocalPosition(v); break;
    case TransformChannel::LocalScale: transform_->SetLocalScale(v); break;
  }
}

void TransformTweener::Capture() {
  Vector3 current = Read();
  start_ = current;
  end_ = current;
  for (int i = 0; i < 3; ++i)
    if (axes_ & (1 << i)) end_[i] = relative_ ? current[i] + given_[i] : given_[i];
  if (from_ == From::Current) {
    // The given value becomes the start and the present one the end, so the tween runs back to
    // where the transform stands.
    std::swap(start_, end_);
  } else if (from_ == From::Value) {
    for (int i = 0; i < 3; ++i)
      if (axes_ & (1 << i)) start_[i] = FromAxis(i);
  }
}

void TransformTweener::Apply(float eased, int increments) {
  // From 2 to 5, eased 0.5 with one increment gives 2 + 3 * 1.5 = 6.5.
  float k = eased + static_cast<float>(increments);
  Vector3 v = start_ + (end_ - start_) * k;
  if (axes_ != kXYZ) {
    // Read afresh on each call, so that changes made to the other axes during the tween are not
    // overwritten.
    Vector3 now = Read();
    for (int i = 0; i < 3; ++i)
      if (!(axes_ & (1 << i))) v[i] = now[i];
  }
  Write(v);
}

}  // namespace engine
