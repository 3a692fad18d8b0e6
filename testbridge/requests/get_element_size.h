#pragma once
// Answers the size of the element's screen rectangle in whole pixels: {width, height, depth} with
// depth 0.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetElementSize : public JobRequest {
 public:
  struct Size {
    int width = 0, height = 0, depth = 0;
    template <class D>
    static void DescribeMembers(D& d) {
      d.Field("width", &Size::width);
      d.Field("height", &Size::height);
      d.Field("depth", &Size::depth);
    }
  };

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
