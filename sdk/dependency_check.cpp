/*
 * Each check gets its own thread, which waits while the object is held and then passes the status
 * to its completion. Release lifts the hold for good and Join waits for the threads. The current
 * check is made on first use and dropped by an engine reset.
 */
#include "sdk/dependency_check.h"

#include "engine/engine.h"

namespace sdk {
namespace {

std::unique_ptr<DependencyCheck>& Slot() {
  static std::unique_ptr<DependencyCheck> current;
  return current;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { DependencyCheck::Reset(); }), true);

}  // namespace

DependencyCheck::DependencyCheck(std::string status, bool held) : status_(std::move(status)), held_(held) {}

DependencyCheck::~DependencyCheck() {
  // Release has to come first: a held worker would never finish and Join would wait forever.
  Release();
  Join();
}

void DependencyCheck::CheckAndFixDependenciesAsync(Completion done) {
  std::lock_guard lock(mutex_);
  ++started_;
  workers_.emplace_back([this, done = std::move(done)] {
    std::string status;
    {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return !held_; });
      status = status_;
    }
    if (done) done(status);
  });
}

void DependencyCheck::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  released_.notify_all();
}

void DependencyCheck::Join() {
  // The threads are moved out and joined without the lock, because each worker needs that mutex to
  // read the status and end.
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& w : workers)
    if (w.joinable()) w.join();
}

DependencyCheck& DependencyCheck::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DependencyCheck>();
  return *slot;
}

void DependencyCheck::SetCurrent(std::unique_ptr<DependencyCheck> check) { Slot() = std::move(check); }

void DependencyCheck::Reset() { Slot().reset(); }

}  // namespace sdk
