#pragma once
// Answers the element's canvas text label, else its input field's text.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetElementText : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
