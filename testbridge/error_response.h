#pragma once
// The reply to a request the bridge refuses: status 13 (UnhandledError) and the empty text.

#include <string>

#include "testbridge/job_response.h"

namespace Tapwire {

class ErrorResponse final : public JobResponse {
 public:
  ErrorResponse() : JobResponse(std::string()) { SetStatus(EStatus::UnhandledError); }
};

}  // namespace Tapwire
