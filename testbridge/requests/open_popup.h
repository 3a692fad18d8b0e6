#pragma once
// Shows the popup named "popup" over whatever is open and answers the name of the popup on top; a
// name the screen manager does not know, or a popup open already, fails with "Popup Open failed".

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class OpenPopup : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
