#pragma once
// Lets a routine wait for a tween: `co_await tween.WaitForCompletion();`. The routine goes on in the frame
// the tween ends (completed, killed, or stopped with its target); when the tween ends during the tween
// phase it goes on right there.

#include <memory>

#include "engine/routine.h"

namespace engine {

class TweenCore;

class TweenAwaiter {
 public:
  explicit TweenAwaiter(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  TweenAwaiter(const TweenAwaiter&) = delete;
  TweenAwaiter& operator=(const TweenAwaiter&) = delete;
  ~TweenAwaiter();

  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h);
  void await_resume() noexcept;

  // Called by the tween as it ends inside the tween phase.
  void ResumeNow();

 private:
  std::weak_ptr<TweenCore> core_;
  Routine::Handle handle_{};
};

}  // namespace engine
