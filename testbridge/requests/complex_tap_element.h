#pragma once
// A pointer click at ("x", "y") sent to the bridge's own object "AppiumServer".

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ComplexTapElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
