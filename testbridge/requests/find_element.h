#pragma once
// Finds screen elements by "name", "tag name", "class name" (a registered type's full name), "id" or
// "xpath". A single search answers {"ELEMENT": id} and caches the element under that id; a multiple
// one ("multiple" true) answers an array of them, one per matching object, cached nothing. "context"
// is accepted and ignored.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class FindElement : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
