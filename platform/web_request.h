#pragma once
// One HTTP GET on a worker thread. The worker only fills this request's own result and then marks it
// done; the main thread reads it once isDone() says so, typically from a routine awaiting Wait().
// Nothing of the game is touched off the main thread.

#include <atomic>
#include <string>
#include <thread>

#include "engine/routine.h"

namespace Hollyfen {

class WebRequest {
 public:
  struct Result {
    bool succeeded = false;  // a 2xx answer
    int status = 0;          // the HTTP status, 0 when no answer came
    std::string text;        // the body of whatever answer came
    std::string error;       // why it failed; empty on success
  };

  // Starts the GET at once. Only http:// and https:// URLs are fetched.
  explicit WebRequest(std::string url);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  // Waits for the worker.
  ~WebRequest();

  const std::string& url() const { return url_; }
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Valid once isDone().
  const Result& result() const { return result_; }
  // For a routine: co_await request.Wait() resumes in the first frame that finds the request done.
  // The request must outlive the wait.
  engine::WaitUntil Wait() const;
  // Blocks until the worker has ended; for shutdown and tests.
  void Join();

  // Seconds before an unanswered connection or read gives up.
  static constexpr int kConnectTimeoutSeconds = 10;
  static constexpr int kReadTimeoutSeconds = 20;

 private:
  void Fetch();

  const std::string url_;
  Result result_;
  std::atomic<bool> done_{false};
  std::thread worker_;
};

}  // namespace Hollyfen
