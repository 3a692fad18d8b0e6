#pragma once
// Replaces the engine scene with the one named "name", or, without a name, with the one at position
// "index" of the scene graph, at the end of the frame the command runs in (the next command finds the
// new scene); the popups and the screen shown are left first. A name no engine scene has changes
// nothing and fails.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class LoadLevel : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
