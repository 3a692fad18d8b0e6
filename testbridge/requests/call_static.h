#pragma once
// Calls a static function by its type's full name and its name ("class", "method"), with the texts of
// "p1", "p2", ... as its arguments. Only the functions the type registry lists are reachable; any
// other name is reported as an assertion ("type not found : ", "method not found : ") and fails.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class CallStatic : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
