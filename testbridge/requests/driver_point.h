#pragma once
// The pointer position a touch or click command names: "x" and "y" in the driver's screen pixels,
// origin at the top left as the bridge reports bounds and locations, turned into the engine's screen
// point (origin at the bottom left).

#include "engine/math/vector2.h"
#include "engine/ui/event_data.h"

namespace Tapwire {

class JobRequest;

class DriverPoint {
 public:
  static engine::Vector2 Of(const JobRequest& request);
  static engine::Vector2 ToScreen(float x, float y);
  // Pointer data pressed and released at the point, as a click carries it.
  static engine::PointerEventData ClickAt(engine::Vector2 screenPoint);
};

}  // namespace Tapwire
