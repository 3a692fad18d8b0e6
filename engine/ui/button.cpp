/*
 * Raises onClick on a left click or a submit, provided the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
