#pragma once
// Answers the seconds from the launch to the first screen as compact JSON text:
// {"boottime": "1,234.57"}, with two decimals and digits grouped as the game writes every number.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetPlatformPerformance : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
