#pragma once
// The vendor start-up check that the analytics and remote-config services can run ("check and fix
// dependencies"). Asynchronous: the completion arrives on a worker thread with a status text,
// "available" when everything is there.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

class DependencyCheck {
 public:
  using Completion = std::function<void(const std::string& status)>;

  // The stand-in: every check completes on its own worker thread with `status`. Held checks wait until
  // Release, so a test can look at the state before the completion.
  explicit DependencyCheck(std::string status = "available", bool held = false);
  ~DependencyCheck();
  DependencyCheck(const DependencyCheck&) = delete;
  DependencyCheck& operator=(const DependencyCheck&) = delete;

  void CheckAndFixDependenciesAsync(Completion done);
  void Release();
  // Waits for every started check to complete.
  void Join();
  int started() const { return started_; }

  // The check the platform start-up uses; tests replace it.
  static DependencyCheck& Current();
  static void SetCurrent(std::unique_ptr<DependencyCheck> check);
  static void Reset();

 private:
  std::string status_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_;
  int started_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace sdk
