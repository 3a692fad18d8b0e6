#pragma once
// An on/off canvas control: a click while interactable flips it and raises onValueChanged. Its
// graphic (a check mark) is drawn only while it is on; in a group, turning it on turns the others off.

#include "engine/input/multicast_event.h"
#include "engine/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  void OnDestroy() override;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  // Without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  MulticastEvent<bool>& onValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEventData& data) override;

  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins the new one (none for no group).
  void SetGroup(ToggleGroup* group);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // The group turning this one off: no group rule applies.
  void SetIsOnFromGroup(bool on, bool notify);
  void ShowGraphic() const;

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  MulticastEvent<bool> onValueChanged_;
};

}  // namespace engine
