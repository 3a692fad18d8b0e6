#pragma once
// Accepts "audienceNetwork" and "admob" and does nothing with them (the ads here are stand-ins).

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class SetTestDevice : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
