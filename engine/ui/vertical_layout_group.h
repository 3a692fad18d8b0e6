#pragma once
// Stacks the active children of its object from the top down, each at the height its rect transform
// gives it and centred across, with padding and spacing between them; with fitHeight its own height
// follows the stack (what a content-size fitter adds), so a scroll view's content grows with its
// entries. It lays out in the late update, so children added or switched during the frame are in
// place when the frame is drawn; Layout() does it at once.

#include "engine/component.h"

namespace engine {

class VerticalLayoutGroup : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;
  bool fitHeight = false;

  void LateUpdate() override { Layout(); }
  void Layout();
};

}  // namespace engine
