#pragma once
// A reply whose value is a text; without one, the empty text.

#include <string>

#include "testbridge/job_response.h"

namespace Tapwire {

class StringResponse final : public JobResponse {
 public:
  StringResponse() : JobResponse(std::string()) {}
  explicit StringResponse(std::string text) : JobResponse(std::move(text)) {}
};

}  // namespace Tapwire
