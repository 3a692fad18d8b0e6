#pragma once
// Every enabled component of one kind, in the order they were enabled, for the engine's queries
// ("all cameras", ray casts, canvases). Emptied when the engine resets.

#include <algorithm>
#include <vector>

#include "engine/engine.h"

namespace engine {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return Items(); }

  // `listed` is the member's own flag, so joining twice or leaving while unlisted does nothing.
  static void Join(T* item, bool& listed) {
    if (listed) return;
    Items().push_back(item);
    listed = true;
  }
  static void Leave(T* item, bool& listed) {
    if (!listed) return;
    std::erase(Items(), item);
    listed = false;
  }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    static const bool hooked = (Engine::AddResetHook([] { items.clear(); }), true);
    (void)hooked;
    return items;
  }
};

}  // namespace engine
