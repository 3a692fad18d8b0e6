#pragma once
// Frame-stepped routines on C++20 coroutines. A routine is started on a component; its first step runs
// inside the starting call and every later step once per frame, after the per-frame updates, when its wait
// is over. The one exception: a routine awaiting a tween that ends in the tween phase goes on there (see
// TweenAwaiter). Routines take their parameters by value: the frame outlives the caller's stack.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind : unsigned char {
  None,             // runs on the next pass (only for a routine that has not suspended yet)
  NextFrame,
  Seconds,          // scaled time
  SecondsRealtime,  // unscaled time
  EndOfFrame,
  Frames,
  Until,
  While,
  Routine,  // another running routine
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaiting a routine runs it as a nested step: the outer routine goes on once it has ended, within the
  // same step when it never suspends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
    ~NestedAwaiter();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  Handle h_;
};

struct Routine::promise_type {
  RoutineState* root = nullptr;
  std::coroutine_handle<> continuation;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// What a suspended routine waits for.
struct Wait {
  WaitKind kind = WaitKind::None;
  int frame = 0;         // frame in which the wait began
  int frames = 0;        // for Frames
  double until = 0;      // for Seconds / SecondsRealtime
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> other;
};

// Owned by the scheduler's list (and a hand-stepped routine); a step in progress holds it too, so the
// list may be emptied from inside a routine.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  Wait wait;
  Component* owner = nullptr;  // cleared the moment the routine stops: the owner may be dying
  std::string name;
  bool done = false;
  bool stopped = false;
  bool running = false;
  bool scheduled = false;  // false for routines stepped by hand
  ~RoutineState();
};

// Handle of a running routine; empty when the routine never started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  explicit operator bool() const { return !state_.expired(); }
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

  // Awaiting a handle waits for that routine to end.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineState> state_;
};

// Sets the wait of the routine that `h` belongs to; used by every awaitable.
void SuspendRoutine(Routine::Handle h, Wait wait);
// The same for the waits that need no predicate or other routine (the per-frame path allocates nothing).
void SuspendRoutine(Routine::Handle h, WaitKind kind, int frames = 0, double until = 0);

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes `count` frames later (at least one).
struct WaitFrames {
  int count;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Checked once a frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Runs started routines in start order; owned by the engine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  // Detaches the routine from its owner at once; one in the middle of its step ends at its next wait,
  // so an owner destroyed by its own routine is never touched again.
  void Stop(RoutineState* state);
  void ResumeReady();       // after the per-frame updates
  void ResumeEndOfFrame();  // at the end of the frame
  // Stops every routine; safe from inside one (the pass in progress ends there).
  void Clear();
  size_t Count() const;

  // One step of a routine by hand; used by the scheduler and by hand-stepped routines.
  static void Run(RoutineState* state);
  // Ends a routine that is not running: frees its frame and detaches it from its owner.
  static void Finish(RoutineState* state);

 private:
  void Compact();
  static void Detach(RoutineState* state);
  std::vector<std::shared_ptr<RoutineState>> list_;
  unsigned clears_ = 0;  // a pass stops when the list it walks has been cleared under it
};

// A routine stepped by hand instead of by the frame loop: each Step resumes it once, whatever it waits for.
class ManualRoutine {
 public:
  ManualRoutine() = default;
  explicit ManualRoutine(Routine r);
  ManualRoutine(ManualRoutine&&) noexcept = default;
  ManualRoutine& operator=(ManualRoutine&&) noexcept = default;
  ~ManualRoutine();
  // Resumes once; false once the routine has ended.
  bool Step();
  bool done() const { return !state_ || state_->done || state_->stopped; }
  const Wait* wait() const { return state_ ? &state_->wait : nullptr; }

  // Steps a routine to its end inside the call, ignoring what it waits for.
  static void RunSync(Routine r);

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
