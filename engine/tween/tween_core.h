#pragma once
// What every tween and sequence shares: its options and the playhead that turns elapsed time into a loop
// cycle and a position, which subclasses apply to their targets. Owned by the tween manager (top level)
// or by a sequence (nested); handles watch it weakly.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine {

class TweenAwaiter;

enum class LoopType : uint8_t {
  Restart,      // every cycle runs from the start values to the end values
  Yoyo,         // odd cycles run the same curve backwards
  Incremental,  // every cycle starts where the last one ended (sequences restart instead)
};

// How a rotation tween reaches its end: the short way between the two orientations, or through the
// Euler angles, which can turn past 360 degrees.
enum class RotateMode : uint8_t { Fast, Beyond360 };

class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore();

  // Options. Those that shape the start values (delay, relative, from) are ignored once the tween runs.
  void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
  void SetDelay(float seconds);
  void SetEase(Ease ease, float overshootOrAmplitude, float period);
  // Counts below 0 loop without end; 0 counts as 1.
  void SetLoops(int count, LoopType type);
  void SetRelative(bool relative);
  void SetFromCurrent();                       // run from the end value back to the value at start
  void SetFromValue(const float* v, int count);  // run from this value to the end value
  void SetId(TweenId id) { Extra().id = std::move(id); }
  void SetTarget(const void* key) { Extra().target = key; }
  // A target that is a world object is watched: once it is destroyed the tween stops quietly.
  void WatchTarget(Object* object);
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  void SetOnStart(std::function<void()> fn) { Extra().onStart = std::move(fn); }
  void SetOnUpdate(std::function<void()> fn);
  void SetOnComplete(std::function<void()> fn) { Extra().onComplete = std::move(fn); }
  void SetPaused(bool paused) { paused_ = paused; }

  const TweenId& id() const;
  const void* target() const { return extras_ ? extras_->target : nullptr; }
  virtual bool MatchesTarget(const void* key) const { return key && target() == key; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  // Whole length on a parent's timeline: the delay and every loop (one when endless).
  double SpanLength() const;
  TweenCore* parent() const { return parent_; }
  bool paused() const { return paused_; }
  bool begun() const { return begun_; }
  bool started() const { return started_; }
  // Finished, killed or stopped, or inside a sequence that is.
  bool Ended() const;
  bool ended() const { return finished_ || stopped_; }
  virtual bool IsSequence() const { return false; }
  // Asks the memory system for what the next Advance will read beyond the tween itself.
  virtual void Prefetch() const {
    if (watched_) __builtin_prefetch(watched_.get());
  }

  // Top level: moves on by `dt` seconds; true once the tween has ended (then the manager drops it).
  bool Advance(float dt);
  // Jumps to the end values of the last loop (of the current cycle when endless), runs the completion
  // callback and ends. Callback steps of a sequence not reached yet are skipped.
  void Complete();
  // Stops where it stands; runs nothing.
  void Kill() { stopped_ = true; }

  // Nested: places the playhead `time` seconds (delay included) into the tween; true at the end.
  bool Goto(double time, bool callbackSteps);
  // Nested: back to the start values, ready to run again (a restarting sequence).
  virtual void Rewind();

  void AddWaiter(TweenAwaiter* w) { Extra().waiters.push_back(w); }
  void RemoveWaiter(TweenAwaiter* w);

 protected:
  friend class SequenceCore;

  // Reads what the tween starts from; runs once, when the delay is over.
  virtual void Capture() = 0;
  // Shows `position` (0..1) of loop `cycle`.
  virtual void ApplyCycle(int cycle, float position, bool callbackSteps);
  // Shows the eased progress; `increments` is the number of whole cycles to add (incremental loops).
  virtual void Apply(float eased, int increments) = 0;
  // One loop (a sequence keeps its timeline's length here).
  double CycleDuration() const { return duration_; }
  virtual bool TargetAlive() const { return !watched_ || watched_->object; }
  // Watches a world object without making it the target (transform tweens answer for their transform).
  void Watch(Object* object);

  float Eased(float position) const;
  // Runs a callback; an exception is logged and the tween goes on.
  static void Run(const std::function<void()>& fn);
  bool Halted() const { return parent_ ? Ended() : finished_ || stopped_; }

  // Fields read every frame come first, so that a running tween touches as few cache lines as it can.
  double elapsed_ = 0;  // since the first update, delay included
  float duration_ = 0;
  float delay_ = 0;
  float overshoot_ = Easing::kDefaultOvershoot;
  float period_ = 0;
  int loops_ = 1;
  int cycle_ = 0;
  Ease ease_ = Easing::kDefault;
  LoopType loopType_ = LoopType::Restart;
  enum class From : uint8_t { None, Current, Value };
  From from_ = From::None;
  bool relative_ = false;

 private:
  // What only set-up, callbacks and the controls need; made on first use.
  struct Extras {
    TweenId id;
    const void* target = nullptr;
    std::function<void()> onStart, onComplete, onUpdate;
    std::vector<TweenAwaiter*> waiters;
    float fromValue[4] = {};
    int fromCount = 0;
  };
  Extras& Extra();
  void WakeWaiters();
  bool StartIfNeeded();
  bool GotoLive(double time, bool callbackSteps);
  void RunOnce(std::function<void()> Extras::*which);

  bool ignoreTimeScale_ = false;
  bool paused_ = false;
  bool begun_ = false;     // had its first update
  bool started_ = false;   // delay over, start values captured
  bool atEnd_ = false;     // shown at the end of its last loop
  bool finished_ = false;  // top level: completed
  bool stopped_ = false;   // killed, or its target died
  bool hasOnUpdate_ = false;
  TweenCore* parent_ = nullptr;
  std::shared_ptr<LifeCell> watched_;  // the world object's life cell: 16 bytes on the hot cache line
  std::unique_ptr<Extras> extras_;

 protected:
  // The value From(value) gave, for Capture.
  const float* fromValue() const { return extras_ ? extras_->fromValue : kNoValue; }
  int fromCount() const { return extras_ ? extras_->fromCount : 0; }

 private:
  static constexpr float kNoValue[4] = {};
};

}  // namespace engine
