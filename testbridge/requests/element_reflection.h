#pragma once
// Reads a property ("type": "property") or calls a method without arguments ("method0") of the
// element by "name", among the members the type registry lists; the answer is the value as text, or
// the failure's description.

#include <optional>
#include <string_view>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ElementReflection : public JobRequest {
 public:
  enum class ETarget { PROPERTY = 0, METHOD0 = 1 };
  // The target named, in any letter case; none for another name.
  static std::optional<ETarget> Parse(std::string_view name);

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
