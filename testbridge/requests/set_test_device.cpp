/*
 * Reads two parameters, drops both and answers with an empty string response.
 */
#include "testbridge/requests/set_test_device.h"

#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> SetTestDevice::Process() {
  (void)GetText("audienceNetwork");
  (void)GetText("admob");
  return StringResponse();
}

}  // namespace Tapwire::Requests
