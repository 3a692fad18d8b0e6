/*
 * Decides whether a control takes input by walking from its object up through the parents, and
 * lets a press select the object only when that walk passes.
 */
#include "engine/ui/selectable.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  for (const GameObject* go = gameObject(); go; go = go->parent())
    if (const CanvasGroup* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable()) return false;
      // This group's own switch was checked just above; only the groups over it are skipped.
      if (g->ignoreParentGroups()) break;
    }
  return true;
}

bool Selectable::isSelected() const { return EventSystem::currentSelectedGameObject() == gameObject(); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

}  // namespace engine
