#pragma once
// Sets ("replace" true) or extends the element's canvas text label, else its input field, with "text".
// "unicodeKeyboard" is accepted and ignored.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class SetElementText : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
