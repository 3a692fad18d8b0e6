#pragma once
// Answers the scene graph (the "SceneGraph" resource) as compact JSON text; "null" when the resource
// is missing or malformed, which the scene graph logs.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetSceneGraph : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
