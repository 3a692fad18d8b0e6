/*
 * Looks the element up only for its check, drops the result, and presses at the command's own
 * point, answering at once.
 */
#include "testbridge/requests/touch_down_element.h"

#include "testbridge/requests/bridge_finger.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> TouchDownElement::Process() {
  (void)GetElementParam();
  BridgeFinger::Down(DriverPoint::Of(*this));
  return StringResponse();
}

}  // namespace Tapwire::Requests
