#pragma once
// Delivering a UI event: to the handlers on one object, or to the nearest object up the parent
// chain that has a handler of that kind (so a press on a button's label reaches the button).

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {

class ExecuteEvents {
 public:
  // Calls `action` with every enabled handler of the kind on the object; true when there was one.
  template <class Handler, class Action>
  static bool ForEachHandler(GameObject* target, Action&& action) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> comps;  // handlers may add or destroy components
    for (const auto& c : target->components())
      if (dynamic_cast<Handler*>(c.get())) comps.emplace_back(c.get());
    bool any = false;
    for (auto& r : comps) {
      Component* c = r.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      action(dynamic_cast<Handler*>(c));
      any = true;
    }
    return any;
  }

  // Calls every enabled handler of the kind on the object; true when there was one.
  template <class Handler, class Data>
  static bool Execute(GameObject* target, Data& data, void (Handler::*fn)(Data&)) {
    return ForEachHandler<Handler>(target, [&](Handler* h) { (h->*fn)(data); });
  }

  template <class Handler>
  static bool CanHandle(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
  }

  // The object itself or its nearest ancestor with an enabled handler of the kind.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->parent())
      if (CanHandle<Handler>(go)) return go;
    return nullptr;
  }

  // Delivers to GetEventHandler's object; returns it (none when nobody handles the event).
  template <class Handler, class Data>
  static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*fn)(Data&)) {
    GameObject* h = GetEventHandler<Handler>(go);
    if (h) Execute(h, data, fn);
    return h;
  }
};

}  // namespace engine
