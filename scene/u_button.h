#pragma once
// Base of press feedback on canvas elements: it listens to the element's pointer enter, exit, down and
// up and turns them into two hooks: hover over (pressed and inside) and hover out. A press shows the
// hover state, sliding off while pressed removes it, sliding back shows it again, and a release
// outside calls nothing more.

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/event_trigger.h"

class UButton : public engine::Component {
 public:
  // The element's event trigger; found (or added) on the same object when not set.
  engine::Ref<engine::EventTrigger> et;
  bool isIn = false;
  bool isDown = false;

  void Awake() override;
  // Appends a trigger entry for that event.
  void AddEvent(engine::EventTriggerType eventType, engine::EventTrigger::Listener callback);

  virtual void Initialize() {}
  virtual void OnHoverOver() = 0;
  virtual void OnHoverOut() = 0;

 protected:
  void OnEnter();
  void OnDown();
  void OnUp();
  void OnExit();
};
