#pragma once
// Clips the canvas elements under its object to its rectangle, for drawing and for the pointer
// alike (the viewport of a scroll view).

#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
 public:
  RectMask2D() : UIBehaviour(UiPart::RectMask) {}
};

}  // namespace engine
