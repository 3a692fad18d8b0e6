#pragma once
// A pointer click at ("x", "y") sent to the element's object, as a tap there ends; a 2D-toolkit item
// on the object is clicked as well.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ClickElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
