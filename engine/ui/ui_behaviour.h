#pragma once
// Base of the canvas's own components, tagged by what they are to the layout, so the layout walk
// reads an object's parts in one pass over its components.

#include "engine/component.h"

namespace engine {

enum class UiPart { RectTransform, Canvas, CanvasGroup, RectMask, Graphic };

class UIBehaviour : public Component {
 public:
  UiPart uiPart() const { return part_; }

 protected:
  explicit UIBehaviour(UiPart part) : part_(part) {}

 private:
  UiPart part_;
};

}  // namespace engine
