#pragma once
// Answers "" and does nothing (the zones are part of GetAdConfig).

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetInterstitialZones : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
