#pragma once
// Checks the advert type a driver asks to show ("banner", "interstitial" or "video") and logs an
// error for any other; it shows nothing: the game's adverts come when the game asks for them.

#include <optional>

#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class AdShow : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;
};

}  // namespace Tapwire::Requests
