#pragma once
// The 2D toolkit's per-frame input event: raised once a frame in the input phase, right after the
// input state is applied, for widgets and the back-key routing. Adding the same member or free
// function twice registers it once; remove it by the same identity.

#include "engine/input/multicast_event.h"

namespace engine {

class ToolkitInput {
 public:
  // The event; reaching it makes sure it is raised every frame.
  static MulticastEvent<>& OnInputUpdate();
  static void Reset();
};

}  // namespace engine
