#pragma once
// Answers the ads configuration of the run as compact JSON text: {"config": {"order", "zoneList"},
// "zoneList"}.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetAdConfig : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
