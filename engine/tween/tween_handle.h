#pragma once
// The options and controls every tween handle offers, chained: `.SetEase(Ease::OutBack).SetId("x")`.
// A handle is a weak reference: once its tween has ended (or was never made) every call does nothing
// and the queries answer false.

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_awaiter.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_id.h"

namespace engine {

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  Self& SetEase(Ease ease) { return Do([&](TweenCore& c) { c.SetEase(ease, Easing::kDefaultOvershoot, 0); }); }
  // Back: the overshoot. Elastic: the amplitude.
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    return Do([&](TweenCore& c) { c.SetEase(ease, overshootOrAmplitude, 0); });
  }
  // Elastic: the amplitude and the period in seconds (0: 0.3 of the duration).
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Do([&](TweenCore& c) { c.SetEase(ease, amplitude, period); });
  }
  Self& SetDelay(float seconds) { return Do([&](TweenCore& c) { c.SetDelay(seconds); }); }
  // `count` cycles; below 0 without end.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Do([&](TweenCore& c) { c.SetLoops(count, type); });
  }
  // The end value is added to the value the tween starts from.
  Self& SetRelative(bool relative = true) { return Do([&](TweenCore& c) { c.SetRelative(relative); }); }
  // Runs from the end value back to the value the target has when the tween starts.
  Self& From() { return Do([](TweenCore& c) { c.SetFromCurrent(); }); }
  // Runs from this value (jumped to when the tween starts) to the end value. One number is every axis
  // of a vector, or the alpha of a colour.
  Self& From(float v) { return Do([&](TweenCore& c) { c.SetFromValue(&v, 1); }); }
  Self& From(Vector2 v) {
    const float a[2] = {v.x, v.y};
    return Do([&](TweenCore& c) { c.SetFromValue(a, 2); });
  }
  Self& From(Vector3 v) {
    const float a[3] = {v.x, v.y, v.z};
    return Do([&](TweenCore& c) { c.SetFromValue(a, 3); });
  }
  Self& From(Color v) {
    const float a[4] = {v.r, v.g, v.b, v.a};
    return Do([&](TweenCore& c) { c.SetFromValue(a, 4); });
  }
  Self& SetId(TweenId id) { return Do([&](TweenCore& c) { c.SetId(std::move(id)); }); }
  // The key tweens are found by; any pointer. A world object (a component, a sprite) is also watched:
  // the tween stops quietly once it is destroyed.
  Self& SetTarget(const void* key) { return Do([&](TweenCore& c) { c.SetTarget(key); }); }
  Self& SetTarget(Object* object) { return Do([&](TweenCore& c) { c.WatchTarget(object); }); }
  // Runs on unscaled time: on at time scale 0.
  Self& SetIgnoreTimeScale(bool ignore = true) { return Do([&](TweenCore& c) { c.SetIgnoreTimeScale(ignore); }); }
  // When the delay is over and the start values are read.
  Self& OnStart(std::function<void()> fn) { return Do([&](TweenCore& c) { c.SetOnStart(std::move(fn)); }); }
  Self& OnUpdate(std::function<void()> fn) { return Do([&](TweenCore& c) { c.SetOnUpdate(std::move(fn)); }); }
  Self& OnComplete(std::function<void()> fn) { return Do([&](TweenCore& c) { c.SetOnComplete(std::move(fn)); }); }

  // Controls.
  void Kill() {
    if (auto c = core_.lock()) c->Kill();
  }
  void Complete() {
    if (auto c = core_.lock()) c->Complete();
  }
  void Pause() {
    if (auto c = core_.lock()) c->SetPaused(true);
  }
  // Resumes a paused tween. A tween that has not begun begins now rather than at the next tween update:
  // its start values are read (when it has no delay) and a tween of no length completes inside the call.
  void Play() {
    if (auto c = core_.lock()) {
      c->SetPaused(false);
      if (!c->begun() && !c->parent()) c->Advance(0);
    }
  }

  bool IsActive() const {
    auto c = core_.lock();
    return c && !c->Ended();
  }
  bool IsPlaying() const {
    auto c = core_.lock();
    return c && !c->Ended() && !c->paused();
  }
  explicit operator bool() const { return IsActive(); }

  // `co_await handle.WaitForCompletion();` inside a routine.
  TweenAwaiter WaitForCompletion() const { return TweenAwaiter(core_); }

  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 protected:
  template <class Fn>
  Self& Do(Fn&& fn) {
    if (auto c = core_.lock()) fn(*c);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
