#pragma once
// Clips the canvas elements under its object to its rectangle, for drawing and for the pointer
// alike (the viewport of a scroll view).

#include "engine/component.h"

namespace engine {

class RectMask2D : public Component {
 public:
  RectMask2D() = default;
};

}  // namespace engine
