#pragma once
// Answers the shop catalogue's entry names as compact JSON text: {"items": "a,b,...,"}.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetAllShopItems : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
