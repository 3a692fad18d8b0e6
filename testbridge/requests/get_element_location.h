#pragma once
// Answers the top left of the element's screen rectangle in whole pixels: {x, y, z} with z 0.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class GetElementLocation : public JobRequest {
 public:
  struct Location {
    int x = 0, y = 0, z = 0;
    template <class D>
    static void DescribeMembers(D& d) {
      d.Field("x", &Location::x);
      d.Field("y", &Location::y);
      d.Field("z", &Location::z);
    }
  };

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
