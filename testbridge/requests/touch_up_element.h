#pragma once
// The driver's finger lifts at ("x", "y"). The element must exist.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class TouchUpElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
