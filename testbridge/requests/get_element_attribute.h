#pragma once
// Answers an attribute of the element: "name" and "className" (its short and full type name),
// "displayed", "enabled" and "selected" ("true" or "false").

#include <optional>
#include <string_view>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetElementAttribute : public JobRequest {
 public:
  enum class EAttribute { NAME = 0, CLASSNAME = 1, DISPLAYED = 2, ENABLED = 3, SELECTED = 4 };
  // The attribute named, in any letter case; none for another name.
  static std::optional<EAttribute> Parse(std::string_view name);

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
