/*
 * Turns an element's pointer events into the hover hooks through two flags, inside and pressed.
 * Awake binds the four events, then runs Initialize. Enter, up and exit call a hook only if the
 * other flag is set; down does so regardless, so a press without an enter still shows hover.
 */
#include "scene/u_button.h"

#include "engine/game_object.h"

using engine::EventTriggerType;

void UButton::Awake() {
  if (!et) et = gameObject()->GetOrAddComponent<engine::EventTrigger>();
  engine::Ref<UButton> self(this);  // the trigger may outlive this component
  AddEvent(EventTriggerType::PointerEnter, [self](engine::BaseEventData&) {
    if (self) self->OnEnter();
  });
  AddEvent(EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
    if (self) self->OnDown();
  });
  AddEvent(EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
    if (self) self->OnUp();
  });
  AddEvent(EventTriggerType::PointerExit, [self](engine::BaseEventData&) {
    if (self) self->OnExit();
  });
  Initialize();
}

void UButton::AddEvent(EventTriggerType eventType, engine::EventTrigger::Listener callback) {
  // Without a live trigger the listener is dropped silently.
  if (engine::EventTrigger* trigger = et.get()) trigger->AddListener(eventType, std::move(callback));
}

void UButton::OnEnter() {
  isIn = true;
  if (isDown) OnHoverOver();
}

void UButton::OnDown() {
  isDown = true;
  OnHoverOver();
}

void UButton::OnUp() {
  isDown = false;
  if (isIn) OnHoverOut();
}

void UButton::OnExit() {
  isIn = false;
  if (isDown) OnHoverOut();
}
