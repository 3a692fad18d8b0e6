#pragma once
// A canvas button: a click (or submit) while it is interactable raises onClick.

#include "engine/input/multicast_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Button() = default;

  MulticastEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

 private:
  MulticastEvent<> onClick_;
};

}  // namespace engine
