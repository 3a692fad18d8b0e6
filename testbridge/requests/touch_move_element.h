#pragma once
// The driver's finger, held down, moves to ("x", "y"): a drag, as the puzzle's aiming reads it. The
// element must exist.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class TouchMoveElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
