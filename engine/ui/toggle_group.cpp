/*
 * Holds the members by reference and turns the others off when one goes on. Toggles call in from
 * SetGroup, Set and OnDestroy.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle is gone are swept out here as well.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  std::vector<Ref<Toggle>> members = toggles_;  // a listener may change the group
  for (const Ref<Toggle>& t : members)
    if (t && t.get() != toggle && t->isOn()) t->SetIsOnFromGroup(false, notify);
}

// With a null toggle nobody is left out, which is how AnyTogglesOn asks about the whole group.
bool ToggleGroup::AnyOtherOn(const Toggle* toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [toggle](const Ref<Toggle>& t) { return t && t.get() != toggle && t->isOn(); });
}

int ToggleGroup::toggleCount() const {
  // Dead references can linger until the next unregistering, so the list's size could be too high.
  return static_cast<int>(std::count_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t.alive(); }));
}

}  // namespace engine
