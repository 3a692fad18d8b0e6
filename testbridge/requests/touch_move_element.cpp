/*
 * Checks the element by looking it up, ignores the result, and moves the finger to the command's
 * point in one call.
 */
#include "testbridge/requests/touch_move_element.h"

#include "testbridge/requests/bridge_finger.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> TouchMoveElement::Process() {
  (void)GetElementParam();
  BridgeFinger::Move(DriverPoint::Of(*this));
  return StringResponse();
}

}  // namespace Tapwire::Requests
