#pragma once
// Empties the element's canvas text label, else its input field.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ClearElementText : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
