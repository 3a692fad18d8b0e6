#pragma once
// A multicast callback: subscribers are added and removed by id and called in the order they joined.
// A subscriber may add or remove subscribers (itself included) while it is being called.

#include <functional>
#include <utility>
#include <vector>

namespace Hollyfen {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns the id to remove the subscriber with; 0 for an empty callback, which is not added.
  int Add(Callback callback) {
    if (!callback) return 0;
    int id = nextId_++;
    entries_.push_back({id, std::move(callback)});
    return id;
  }
  void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  // Calls a snapshot, so subscribers added during the call wait for the next one; a subscriber removed
  // during the call is skipped when its turn comes.
  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      if (Contains(e.id)) e.callback(args...);
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  bool Contains(int id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace Hollyfen
