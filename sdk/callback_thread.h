#pragma once
// The thread a vendor SDK delivers its completions and events on: one worker that runs what is posted
// to it in order. Nothing posted here may touch game state; the receiver hands each delivery to the
// main thread itself. A held thread keeps its deliveries until Drain, so a test decides when the
// service answers; Drain also waits until every delivery so far has been made.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

class CallbackThread {
 public:
  explicit CallbackThread(bool held = false);
  // Runs what is still queued, then stops the worker.
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  // Safe from any thread.
  void Post(std::function<void()> delivery);
  // Releases what is held and returns once everything posted so far has run, deliveries posted by
  // deliveries included (at once when called on the worker).
  void Drain();
  void SetHeld(bool held);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  size_t released_ = 0;  // deliveries at the front of the queue that may run
  bool held_;
  bool running_ = false;  // a delivery is being run
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace sdk
