/*
 * Turns elapsed time into a loop cycle and a position for a tween, and runs its callbacks and
 * waiting routines along the way. A top-level tween enters through Advance, a nested one through
 * Goto; both check the target and then share GotoLive, which waits out the delay, captures the
 * start values once, applies the eased value and detects the end. Complete jumps to the end
 * without stepping through the time between. The begun, started, at-end, finished and stopped
 * flags decide what may still run, and they are checked again after user code because a callback
 * can end the tween.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/tween/tween_awaiter.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Frame deltas summed in floating point land a hair short of a duration.
constexpr double kEpsilon = 1e-6;

}  // namespace

TweenCore::~TweenCore() = default;

TweenCore::Extras& TweenCore::Extra() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

// Without extras this returns a shared empty id, so searching by id allocates nothing.
const TweenId& TweenCore::id() const {
  static const TweenId kNone;
  return extras_ ? extras_->id : kNone;
}

void TweenCore::SetOnUpdate(std::function<void()> fn) {
  hasOnUpdate_ = static_cast<bool>(fn);
  Extra().onUpdate = std::move(fn);
}

// Runs a callback that fires once at the top level (it may set a new one while it runs), or every time
// for a tween inside a sequence.
void TweenCore::RunOnce(std::function<void()> Extras::*which) {
  if (!extras_ || !(extras_.get()->*which)) return;
  if (parent_) {
    Run(extras_.get()->*which);
    return;
  }
  // Moved to a local so the closure stays alive while it runs, even if it installs a successor.
  // The slot is cleared explicitly because a moved-from std::function has no specified content.
  std::function<void()> fn = std::move(extras_.get()->*which);
  extras_.get()->*which = nullptr;
  Run(fn);
}

void TweenCore::SetDelay(float seconds) {
  if (begun_) {
    Log::Warning("Tween delay set after the tween began; ignored");
    return;
  }
  delay_ = seconds > 0 ? seconds : 0;
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
}

void TweenCore::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
}

void TweenCore::SetRelative(bool relative) {
  if (started_) {
    Log::Warning("Tween made relative after it started; ignored");
    return;
  }
  relative_ = relative;
}

void TweenCore::SetFromCurrent() {
  if (started_) {
    Log::Warning("Tween start value set after it started; ignored");
    return;
  }
  from_ = From::Current;
}

void TweenCore::SetFromValue(const float* v, int count) {
  if (started_) {
    Log::Warning("Tween start value set after it started; ignored");
    return;
  }
  from_ = From::Value;
  Extras& x = Extra();
  x.fromCount = std::clamp(count, 0, 4);
  for (int i = 0; i < x.fromCount; ++i) x.fromValue[i] = v[i];
}

void TweenCore::WatchTarget(Object* object) {
  Watch(object);
  Extra().target = object;
}

void TweenCore::Watch(Object* object) {
  if (object)
    watched_ = object->lifeCell();
  else
    watched_.reset();
}

// A delay of 0.2 and three cycles of 0.5 give 1.7 seconds.
double TweenCore::SpanLength() const {
  return delay_ + CycleDuration() * (loops_ < 0 ? 1 : loops_);
}

bool TweenCore::Ended() const {
  for (const TweenCore* c = this; c; c = c->parent_)
    if (c->finished_ || c->stopped_) return true;
  return false;
}

void TweenCore::RemoveWaiter(TweenAwaiter* w) {
  if (extras_) std::erase(extras_->waiters, w);
}

void TweenCore::WakeWaiters() {
  // Inside the tween phase the waiting routines go on at once, in the frame the tween ends; elsewhere
  // the next routine pass picks them up.
  if (!extras_ || extras_->waiters.empty() || !TweenManager::InUpdate()) return;
  // The list is read afresh each pass because a resumed routine may add or remove waiters. Each
  // waiter is popped before it is resumed, so none is woken twice from one entry.
  while (extras_ && !extras_->waiters.empty()) {
    TweenAwaiter* w = extras_->waiters.back();
    extras_->waiters.pop_back();
    w->ResumeNow();
  }
}

void TweenCore::Run(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Exception in tween callback: ") + ex.what());
  } catch (...) {
    Log::Exception("Exception in tween callback");
  }
}

float TweenCore::Eased(float position) const {
  return Easing::Evaluate(ease_, position, static_cast<float>(CycleDuration()), overshoot_, period_);
}

void TweenCore::ApplyCycle(int cycle, float position, bool) {
  switch (loopType_) {
    // With Yoyo, position 0.4 of cycle 1 is eased as 0.6.
    case LoopType::Yoyo: Apply(Eased(cycle % 2 ? 1.0f - position : position), 0); break;
    case LoopType::Incremental: Apply(Eased(position), cycle); break;
    case LoopType::Restart: Apply(Eased(position), 0); break;
  }
}

bool TweenCore::StartIfNeeded() {
  if (started_) return true;
  // Set before the capture and the callback, so an onStart that calls Complete() does not capture
  // or start a second time.
  started_ = true;
  Capture();
  RunOnce(&Extras::onStart);
  return !Halted();
}

bool TweenCore::Goto(double time, bool callbackSteps) {
  if (!TargetAlive()) {
    stopped_ = true;
    return false;
  }
  return GotoLive(time, callbackSteps);
}

bool TweenCore::GotoLive(double time, bool callbackSteps) {
  elapsed_ = time;
  if (time + kEpsilon < delay_) {
    if (started_) ApplyCycle(0, 0.0f, false);  // a sequence moved back into the delay
    atEnd_ = false;
    cycle_ = 0;
    return false;
  }
  if (!started_ && !StartIfNeeded()) return false;

  const double length = CycleDuration();
  const double t = time - delay_;
  bool done;
  int cycle;
  float position;
  if (length <= 0) {
    done = true;
    // A tween of no length lands directly on its last cycle, so a two-loop Yoyo still ends at its
    // start values.
    cycle = loops_ < 0 ? 0 : loops_ - 1;
    position = 1.0f;
  } else if (loops_ > 0 && t + kEpsilon >= length * loops_) {
    done = true;
    cycle = loops_ - 1;
    position = 1.0f;
  } else {
    done = false;
    const double cycles = t / length;  // the one division of the hot path
    cycle = cycles + kEpsilon >= 1 ? static_cast<int>(cycles + kEpsilon) : 0;
    // The tolerance can round the cycle up slightly early, leaving a tiny negative remainder that
    // the clamp turns into 0. Normally, 0.7 seconds into cycles of 0.5 is 1.4 cycles: cycle 1,
    // position 0.4.
    position = static_cast<float>(std::clamp(cycles - cycle, 0.0, 1.0));
  }
  cycle_ = cycle;
  ApplyCycle(cycle, position, callbackSteps);
  if (Halted()) return false;
  if (hasOnUpdate_) {
    Run(extras_->onUpdate);
    if (Halted()) return false;
  }
  if (!done) {
    atEnd_ = false;
    return false;
  }
  // A sequence may place a nested tween at its end repeatedly; onComplete runs only on arrival,
  // until moving back or Rewind clears the flag.
  if (atEnd_) return true;
  atEnd_ = true;
  // A nested tween is never marked finished here, since that would halt it when its sequence plays
  // it again.
  if (!parent_) finished_ = true;
  RunOnce(&Extras::onComplete);
  return true;
}

void TweenCore::Rewind() {
  if (stopped_) return;
  if (!TargetAlive()) {
    stopped_ = true;
    return;
  }
  if (started_) ApplyCycle(0, 0.0f, false);
  atEnd_ = false;
  cycle_ = 0;
  elapsed_ = 0;
}

bool TweenCore::Advance(float dt) {
  if (finished_ || stopped_) return true;
  if (paused_) return false;
  // From here on SetDelay is refused. A paused tween has returned already, so its delay can still
  // change.
  begun_ = true;
  bool done = false;
  if (TargetAlive())
    done = GotoLive(elapsed_ + dt, true);
  else
    stopped_ = true;  // its object was destroyed
  if (done || finished_ || stopped_) {
    WakeWaiters();
    return true;
  }
  return false;
}

void TweenCore::Complete() {
  if (parent_) {
    Log::Warning("A tween inside a sequence completes with its sequence");
    return;
  }
  if (finished_ || stopped_) return;
  begun_ = true;
  if (!TargetAlive()) {
    stopped_ = true;
    return;
  }
  // Completing during the delay still captures the start values and runs onStart first, as
  // relative and incremental end values may depend on them.
  if (!StartIfNeeded()) return;
  int cycle = loops_ < 0 ? cycle_ : loops_ - 1;
  cycle_ = cycle;
  // Puts the playhead at the end of the chosen cycle: delay 0.2, duration 0.5 and cycle 2 give
  // 1.7.
  elapsed_ = delay_ + CycleDuration() * (cycle + 1);
  ApplyCycle(cycle, 1.0f, false);
  if (Halted()) return;
  atEnd_ = true;
  finished_ = true;
  RunOnce(&Extras::onComplete);
  WakeWaiters();
}

}  // namespace engine
