/*
 * Converts driver coordinates to engine coordinates and builds click data from them.
 */
#include "testbridge/requests/driver_point.h"

#include "engine/render/screen.h"
#include "testbridge/job_request.h"

namespace Tapwire {

engine::Vector2 DriverPoint::Of(const JobRequest& request) { return ToScreen(request.GetNumber("x"), request.GetNumber("y")); }

engine::Vector2 DriverPoint::ToScreen(float x, float y) {
  // Only y is flipped: on a screen 960 high, (100, 200) becomes (100, 760).
  return {x, static_cast<float>(engine::Screen::height()) - y};
}

engine::PointerEventData DriverPoint::ClickAt(engine::Vector2 screenPoint) {
  engine::PointerEventData data;
  data.position = screenPoint;
  // Equal to the position, so the pointer has not moved between press and release.
  data.pressPosition = screenPoint;
  data.clickCount = 1;
  data.eligibleForClick = true;
  return data;
}

}  // namespace Tapwire
