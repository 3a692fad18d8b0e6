/*
 * Runs a command once per call and turns the outcome into one reply: a returned reply ends the job
 * as COMPLETE, an exception as ERROR, and no reply leaves it RUNNING.
 */
#include "testbridge/job.h"

#include <exception>
#include <typeinfo>

#include "testbridge/string_response.h"
#include "testbridge/type_names.h"

namespace Tapwire {

// request_ is declared before processLog_, so it is already filled when the name is read from it.
Job::Job(std::unique_ptr<JobRequest> request)
    : request_(std::move(request)), processLog_("Process." + FullTypeName(typeid(*request_))) {}

void Job::Process() {
  if (state_ == EState::IDLE) m_processReset.Reset();
  state_ = EState::RUNNING;
  std::optional<JobResponse> reply;
  std::optional<std::string> failure;
  try {
    reply = request_->Process();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "Unknown error";
  }
  if (failure) {
    StringResponse failed(std::move(*failure));
    failed.SetStatus(JobResponse::EStatus::UnhandledError);
    End(EState::ERROR, std::move(failed));
  } else if (reply) {
    reply->SetStatus(JobResponse::EStatus::Success);
    End(EState::COMPLETE, std::move(*reply));
  }
}

void Job::Abort(JobResponse reply) { End(EState::ERROR, std::move(reply)); }

void Job::End(EState state, JobResponse reply) {
  response_ = std::move(reply);
  state_ = state;
  // Set comes last, so the thread it wakes finds reply and state already stored.
  m_processReset.Set();
}

}  // namespace Tapwire
