#pragma once
// Answers the commands the bridge offers, in registration order, as compact JSON text:
// {"commands": "A, B, ..., "}; the text is empty without an active bridge object.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetEngineCommandList : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
