#include "engine/tween/tween_awaiter.h"

#include "engine/tween/tween_core.h"

namespace engine {

TweenAwaiter::~TweenAwaiter() {
  if (auto c = core_.lock()) c->RemoveWaiter(this);
}

bool TweenAwaiter::await_ready() const noexcept {
  auto c = core_.lock();
  return !c || c->Ended();
}

void TweenAwaiter::await_suspend(Routine::Handle h) {
  handle_ = h;
  // The fallback: a tween ended outside the tween phase is seen by the next routine pass.
  Wait w;
  w.kind = WaitKind::Until;
  w.predicate = [weak = core_] {
    auto c = weak.lock();
    return !c || c->Ended();
  };
  SuspendRoutine(h, std::move(w));
  if (auto c = core_.lock()) c->AddWaiter(this);
}

void TweenAwaiter::await_resume() noexcept {
  if (auto c = core_.lock()) c->RemoveWaiter(this);
  handle_ = {};
}

void TweenAwaiter::ResumeNow() {
  if (!handle_) return;
  RoutineState* root = handle_.promise().root;
  // Only a routine still parked on this wait, run by the scheduler; hand-stepped ones step themselves.
  if (!root || !root->scheduled || root->running || root->done || root->stopped || root->leaf != handle_) return;
  RoutineScheduler::Run(root);
}

}  // namespace engine
