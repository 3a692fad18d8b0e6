/*
 * Steps C++20 coroutines across frames. Starting a routine runs its first step at once; each
 * awaitable then records a Wait and the handle to resume in the RoutineState at the root of the
 * nested chain. The scheduler's two passes look at that wait and hand due routines to Run, which
 * resumes the recorded handle and finishes the routine if it ended or was stopped. Stopping from
 * inside a step only marks the state, because a coroutine frame must not be destroyed while it
 * executes.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

// Resumption tolerance for timed waits: frame times summed in floating point land a hair short.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void RoutineScheduler::Detach(RoutineState* s) {
  if (Component* owner = s->owner) {
    if (auto* list = owner->routineList()) std::erase(*list, s);
    s->owner = nullptr;
  }
}

// `done` is set and `top` cleared before the frame is destroyed, so a local's destructor that
// calls Stop on this routine returns early, and ~RoutineState does not destroy the frame twice.
void RoutineScheduler::Finish(RoutineState* s) {
  s->done = true;
  Detach(s);
  if (s->top) {
    Routine::Handle top = s->top;
    s->top = {};
    s->leaf = {};
    top.destroy();  // runs the destructors of the routine's locals, nested frames included
  }
}

namespace {

// Frame checks keep a routine from resuming in the frame its wait began. Frames turns a count
// below one into one: a wait begun in frame 10 is due in frame 13 for a count of 3, and in frame
// 11 for 0. An empty predicate ends the wait for both Until and While.
bool Ready(const RoutineState& s, const TimeState& t) {
  const Wait& w = s.wait;
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return t.frameCount > w.frame;
    case WaitKind::Seconds: return t.frameCount > w.frame && t.time + kTimeEpsilon >= w.until;
    case WaitKind::SecondsRealtime:
      return t.frameCount > w.frame && t.realtimeSinceStartup + kTimeEpsilon >= w.until;
    // Only ResumeEndOfFrame wakes these.
    case WaitKind::EndOfFrame: return false;
    case WaitKind::Frames: return t.frameCount >= w.frame + std::max(1, w.frames);
    case WaitKind::Until: return t.frameCount > w.frame && (!w.predicate || w.predicate());
    case WaitKind::While: return t.frameCount > w.frame && (!w.predicate || !w.predicate());
    case WaitKind::Routine: {
      auto other = w.other.lock();
      return !other || other->done || other->stopped;
    }
  }
  return true;
}

}  // namespace

TimeState& CurrentTime();

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// Returning the child's handle starts it at once, within the parent's step. The child takes over
// the parent's root, so a wait at any depth is recorded in the one state the scheduler looks at.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& p = child.promise();
  p.root = parent.promise().root;
  p.continuation = parent;
  return child;
}

// The awaiter lives in the parent's frame, so destroying the top frame also destroys the suspended
// children below it.
Routine::NestedAwaiter::~NestedAwaiter() {
  if (child) child.destroy();
}

// A nested routine passes control straight back to its parent, unless the root was stopped
// meanwhile; then nothing more of the chain runs and Run frees it. A top routine only marks the
// root done and stays suspended until Finish destroys its frame.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.root && p.root->stopped) return std::noop_coroutine();
    return p.continuation;
  }
  if (p.root) p.root->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Exception in routine: ") + ex.what());
  } catch (...) {
    Log::Exception("Exception in routine");
  }
  // Stopping the root ends the whole chain: an outer routine never sees a nested one's exception.
  if (root) root->stopped = true;
}

RoutineState::~RoutineState() {
  if (top) top.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  Wait w;
  w.kind = WaitKind::Routine;
  w.other = state_;
  SuspendRoutine(h, std::move(w));
}

void SuspendRoutine(Routine::Handle h, Wait wait) {
  RoutineState* root = h.promise().root;
  if (!root) {
    Log::Error("A routine waited without being started on a component");
    return;
  }
  // Stamped here for every kind, since Ready measures from this frame.
  wait.frame = CurrentTime().frameCount;
  root->wait = std::move(wait);
  root->leaf = h;
}

void SuspendRoutine(Routine::Handle h, WaitKind kind, int frames, double until) {
  RoutineState* root = h.promise().root;
  if (!root) {
    Log::Error("A routine waited without being started on a component");
    return;
  }
  Wait& w = root->wait;
  w.kind = kind;
  w.frame = CurrentTime().frameCount;
  w.frames = frames;
  w.until = until;
  // Releases what an earlier predicate captured, as the Wait is reused in place.
  if (w.predicate) w.predicate = nullptr;
  if (!w.other.expired()) w.other.reset();
  root->leaf = h;
}

void NextFrame::await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The deadline is absolute: a 0.5 s wait begun at time 2.0 ends at 2.5.
  SuspendRoutine(h, WaitKind::Seconds, 0, CurrentTime().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SuspendRoutine(h, WaitKind::SecondsRealtime, 0, CurrentTime().realtimeSinceStartup + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::EndOfFrame); }

void WaitFrames::await_suspend(Routine::Handle h) const { SuspendRoutine(h, WaitKind::Frames, count); }

void WaitUntil::await_suspend(Routine::Handle h) {
  Wait w;
  w.kind = WaitKind::Until;
  w.predicate = std::move(predicate);
  SuspendRoutine(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Wait w;
  w.kind = WaitKind::While;
  w.predicate = std::move(predicate);
  SuspendRoutine(h, std::move(w));
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Run(RoutineState* s) {
  // The step may stop every routine (a shutdown) and drop the list's hold on this one.
  std::shared_ptr<RoutineState> keep = s->shared_from_this();
  if (s->done || s->stopped || !s->leaf) {
    if (!s->done) RoutineScheduler::Finish(s);
    return;
  }
  std::coroutine_handle<> leaf = s->leaf;
  // Cleared so that, after the step, an empty leaf shows that no routine awaitable recorded a
  // wait.
  s->leaf = {};
  s->wait.kind = WaitKind::None;
  s->running = true;
  leaf.resume();
  s->running = false;
  if (!s->done && !s->stopped && !s->leaf) {
    Log::Error("A routine suspended on something that is not a routine wait; it is stopped");
    s->stopped = true;
  }
  if (s->done || s->stopped) RoutineScheduler::Finish(s);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  auto state = std::make_shared<RoutineState>();
  state->top = routine.Release();
  state->top.promise().root = state.get();
  state->leaf = state->top;
  state->owner = owner;
  state->name = std::move(name);
  state->scheduled = true;
  if (owner) owner->extras().routines.push_back(state.get());
  // Listed before the first step, so a Clear made inside that step reaches this routine too.
  list_.push_back(state);
  RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
  Run(state.get());  // the first step runs inside the starting call
  return handle;
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s || s->done) return;
  s->stopped = true;
  // A routine in the middle of its step is finished by Run once the step returns; by then its owner
  // may be gone, so it lets go of the owner now.
  Detach(s);
  if (!s->running) RoutineScheduler::Finish(s);
}

void RoutineScheduler::Compact() {
  std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void RoutineScheduler::ResumeReady() {
  Compact();
  const TimeState& t = CurrentTime();
  const unsigned clears = clears_;
  // Routines started during the pass are appended past `n` and get their next step in a later
  // pass. The list is indexed because such a start may reallocate it.
  size_t n = list_.size();
  for (size_t i = 0; i < n && clears == clears_; ++i) {
    RoutineState* s = list_[i].get();  // kept alive by the list until the next compaction
    if (s->done || s->running || s->wait.kind == WaitKind::EndOfFrame) continue;
    if (Ready(*s, t)) Run(s);
  }
}

// Leaves finished entries in place; ResumeReady removes them at its next start.
void RoutineScheduler::ResumeEndOfFrame() {
  const unsigned clears = clears_;
  size_t n = list_.size();
  for (size_t i = 0; i < n && clears == clears_; ++i) {
    RoutineState* s = list_[i].get();
    if (!s->done && !s->running && s->wait.kind == WaitKind::EndOfFrame) Run(s);
  }
}

void RoutineScheduler::Clear() {
  ++clears_;
  // Moving the list out keeps the states alive while they are stopped, even if a destructor run by
  // Stop reaches the scheduler again.
  auto all = std::move(list_);
  list_.clear();
  for (auto& s : all) Stop(s.get());
}

size_t RoutineScheduler::Count() const {
  return std::count_if(list_.begin(), list_.end(), [](const auto& s) { return !s->done; });
}

// Unlike Start, this runs nothing yet. An empty routine counts as ended.
ManualRoutine::ManualRoutine(Routine r) : state_(std::make_shared<RoutineState>()) {
  state_->top = r.Release();
  if (state_->top) {
    state_->top.promise().root = state_.get();
    state_->leaf = state_->top;
  } else {
    state_->done = true;
  }
}

ManualRoutine::~ManualRoutine() {
  if (state_ && !state_->done) RoutineScheduler::Finish(state_.get());
}

bool ManualRoutine::Step() {
  if (done()) return false;
  RoutineScheduler::Run(state_.get());
  return !done();
}

// The routine has to end by itself: one that loops forever never returns from here.
void ManualRoutine::RunSync(Routine r) {
  ManualRoutine m(std::move(r));
  while (m.Step()) {
  }
}

}  // namespace engine
