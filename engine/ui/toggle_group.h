#pragma once
// Makes its toggles a choice of one: turning one on turns the others off. Unless switching off is
// allowed, the last toggle that is on stays on when told to go off.

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  // Toggles join and leave through Toggle::SetGroup.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other member off (the toggle tells the group it went on); `notify` says whether
  // they raise their value events.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const { return AnyOtherOn(nullptr); }
  bool AnyOtherOn(const Toggle* toggle) const;
  int toggleCount() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
