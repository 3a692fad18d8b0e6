/*
 * Keeps a list of listeners, each tagged with an event kind, and runs the matching ones when an
 * event reaches the object. Every handler method passes its own kind and the event data to Fire,
 * which does the selection in one place.
 */
#pragma once
// Calls listeners for pointer events on its object, by kind (enter, exit, down, up, click, drags).

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Move };

// ExecuteEvents finds handlers by interface, so an enabled trigger counts as a handler of all
// these kinds even with no listener for them. An event sent up the hierarchy therefore stops here
// and does not reach an ancestor's handler.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IMoveHandler {
 public:
  using Listener = std::function<void(BaseEventData&)>;
  EventTrigger() = default;

  // Adding the same function twice makes it run twice. It must hold a callable, because Fire calls
  // it unchecked.
  void AddListener(EventTriggerType type, Listener fn) { entries_.push_back({type, std::move(fn)}); }
  void RemoveAllListeners() { entries_.clear(); }

  void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }
  void OnMove(AxisEventData& d) override { Fire(EventTriggerType::Move, d); }

 private:
  // Matching listeners run in the order they were added. One added during the call waits for the
  // next event, and one removed during it still runs this time.
  void Fire(EventTriggerType type, BaseEventData& data) {
    std::vector<Listener> due;  // listeners may change the list
    for (auto& [t, fn] : entries_)
      if (t == type) due.push_back(fn);
    for (auto& fn : due) fn(data);
  }
  std::vector<std::pair<EventTriggerType, Listener>> entries_;
};

}  // namespace engine
