/*
 * Keeps a toggle's value, its graphic and its group in step. Changes by code and by click go
 * through Set, which applies the group's rule; the group itself uses SetIsOnFromGroup, so turning
 * members off does not lead back into the group.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
  // The group's last toggle that is on stays on unless the group allows none.
  if (ToggleGroup* g = group_.get(); g && !on && isOn_ && !g->allowSwitchOff() && !g->AnyOtherOn(this)) return;
  if (on == isOn_) {
    ShowGraphic();
    return;
  }
  isOn_ = on;
  ShowGraphic();
  // isOn_ is already set, so a listener of a member now going off finds this toggle on. Those
  // members raise their events before this one does.
  if (ToggleGroup* g = group_.get(); on && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetIsOnFromGroup(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.get() == group) return;
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (!group) return;
  group->RegisterToggle(this);
  // Joining while on counts as going on: members already on go off and raise their events.
  if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::ShowGraphic() const {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
