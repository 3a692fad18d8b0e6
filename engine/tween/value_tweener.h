#pragma once
// A tween of any value read and written through a getter and a setter: floats, vectors and colours of
// components the tween library knows nothing about (sprite and text fades, volumes, progress bars).

#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_core.h"

namespace engine {

template <class T>
class ValueTweener final : public TweenCore {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : start_(end), end_(end), setter_(std::move(setter)), getter_(std::move(getter)), given_(end) {
    SetDuration(duration);
    if (!getter_ || !setter_) Kill();  // nothing to read or write: ends at once, quietly
  }

 protected:
  void Capture() override {
    T current = getter_();
    end_ = relative_ ? current + given_ : given_;
    start_ = current;
    if (from_ == From::Current) {
      std::swap(start_, end_);
    } else if (from_ == From::Value) {
      start_ = FromValue(current);
    }
  }

  void Apply(float eased, int increments) override {
    setter_(start_ + (end_ - start_) * (eased + static_cast<float>(increments)));
  }

 private:
  T FromValue(T current) const;

  T start_, end_;
  std::function<void(T)> setter_;
  std::function<T()> getter_;
  T given_;
};

template <>
inline float ValueTweener<float>::FromValue(float current) const {
  return fromCount() > 0 ? fromValue()[0] : current;
}

// One number counts for every axis.
template <>
inline Vector3 ValueTweener<Vector3>::FromValue(Vector3 current) const {
  if (fromCount() == 1) return {fromValue()[0], fromValue()[0], fromValue()[0]};
  for (int i = 0; i < fromCount() && i < 3; ++i) current[i] = fromValue()[i];
  return current;
}

// One number is the alpha; the colour stays as it is.
template <>
inline Color ValueTweener<Color>::FromValue(Color current) const {
  if (fromCount() == 1) return current.WithAlpha(fromValue()[0]);
  float* c[4] = {&current.r, &current.g, &current.b, &current.a};
  for (int i = 0; i < fromCount(); ++i) *c[i] = fromValue()[i];
  return current;
}

}  // namespace engine
