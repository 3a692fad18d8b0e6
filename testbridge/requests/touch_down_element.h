#pragma once
// The driver's finger goes down at ("x", "y"). The element must exist; what the finger lands on is
// what lies at the point, as with a real touch.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class TouchDownElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
