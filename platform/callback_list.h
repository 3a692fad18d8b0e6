#pragma once
// A multicast callback: subscribers are added and removed by id and called in the order they joined.
// A subscriber may add or remove subscribers (itself included) while it is being called: those added
// wait for the next call, those removed are skipped when their turn comes.

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/input/multicast_event.h"

namespace Hollyfen {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns the id to remove the subscriber with; 0 for an empty callback, which is not added.
  int Add(Callback callback) { return callback ? event_.AddListener(std::move(callback)) : 0; }
  void Remove(int id) {
    if (id != 0) event_.RemoveListener(id);
  }
  void Clear() { event_.Clear(); }
  bool empty() const { return event_.empty(); }
  size_t size() const { return static_cast<size_t>(event_.count()); }

  void Invoke(Args... args) const { event_.Invoke(args...); }

 private:
  // Raising does not change the subscribers a caller sees, so it stays callable on a const list.
  mutable engine::MulticastEvent<Args...> event_;
};

}  // namespace Hollyfen
