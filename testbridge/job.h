#pragma once
// One queued command. Made on the accepting thread, run on the main thread once per frame until it
// has a reply; the accepting thread waits on the job's event and reads the reply only after it is set.

#include <memory>
#include <optional>
#include <string>

#include "testbridge/job_request.h"
#include "testbridge/job_response.h"
#include "testbridge/manual_reset_event.h"

namespace Tapwire {

class Job {
 public:
  enum class EState { IDLE = 0, RUNNING = 1, COMPLETE = 2, ERROR = 3 };

  explicit Job(std::unique_ptr<JobRequest> request);
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Main thread: runs the command once. A reply completes the job with status 0; no reply leaves it
  // running for the next frame; an error ends it with status 13 and the error's message.
  void Process();
  // Main thread: ends the job with this reply without running it any more (the server is stopping).
  void Abort(JobResponse reply);
  // Accepting thread: blocks until the job has ended.
  void Await() { m_processReset.Wait(); }

  JobRequest& Request() const { return *request_; }
  // Set once the job has ended; read by the accepting thread only after Await.
  const std::optional<JobResponse>& Response() const { return response_; }
  EState State() const { return state_; }
  bool IsComplete() const { return state_ == EState::COMPLETE || state_ == EState::ERROR; }
  // "Process." and the command's full type name, made once so a job that runs for many frames logs
  // without building it again.
  const std::string& processLog() const { return processLog_; }

 private:
  void End(EState state, JobResponse reply);

  ManualResetEvent m_processReset;
  std::unique_ptr<JobRequest> request_;
  std::optional<JobResponse> response_;
  EState state_ = EState::IDLE;
  std::string processLog_;
};

}  // namespace Tapwire
