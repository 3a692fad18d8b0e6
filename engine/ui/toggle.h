#pragma once
// An on/off canvas control: a click while interactable flips it and raises onValueChanged.

#include "engine/input/multicast_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  // Without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  MulticastEvent<bool>& onValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  bool isOn_ = false;
  MulticastEvent<bool> onValueChanged_;
};

}  // namespace engine
