/*
 * Lifts the finger at this command's own point, not the last one pressed, after the element lookup
 * is done.
 */
#include "testbridge/requests/touch_up_element.h"

#include "testbridge/requests/bridge_finger.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> TouchUpElement::Process() {
  (void)GetElementParam();
  BridgeFinger::Up(DriverPoint::Of(*this));
  return StringResponse();
}

}  // namespace Tapwire::Requests
