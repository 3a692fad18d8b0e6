/*
 * Guards one flag with a mutex; Wait leaves it set, so later waiters pass too.
 */
#include "testbridge/manual_reset_event.h"

namespace Tapwire {

void ManualResetEvent::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

void ManualResetEvent::Wait() {
  std::unique_lock lock(mutex_);
  // The condition also covers spurious wakeups and an event set beforehand.
  changed_.wait(lock, [this] { return set_; });
}

bool ManualResetEvent::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

}  // namespace Tapwire
