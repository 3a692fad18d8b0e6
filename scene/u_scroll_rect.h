#pragma once
// A canvas scroll rectangle that nests: a drag across the directions it scrolls in belongs to the
// scrollers above it from its begin to its end, so a vertical list inside a horizontal pager still
// lets the pager move.

#include "engine/game_object.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scroll_rect.h"

class UScrollRect : public engine::ScrollRect {
 public:
  // The drag in progress belongs to the ancestors.
  bool routeToParent = false;

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  // Calls `action` on every enabled component of kind T of every ancestor, from the parent up.
  template <class T, class Action>
  void DoForParents(Action&& action) const {
    for (engine::GameObject* go = gameObject()->parent(); go; go = go->parent())
      engine::ExecuteEvents::ForEachHandler<T>(go, action);
  }
};
