#pragma once
// Base of the canvas controls: whether it takes input (its own switch and every canvas group above
// it), and becoming the event system's selected object when pressed.

#include "engine/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Its own switch, the canvas groups above it, and an active, enabled component.
  bool IsInteractable() const;
  bool isSelected() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}

 protected:
  Selectable() = default;

 private:
  bool interactable_ = true;
};

}  // namespace engine
