#pragma once
// Closes the popup on top, when one is open, and answers the name of the popup on top afterwards (""
// when none is).

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ClosePopup : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
