#pragma once
// A short list with a capacity: adding past it drops the oldest element. Scene keeps the names of the
// screens left most recently in one (the name's spelling is the game's).

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class CircularQuene {
 public:
  explicit CircularQuene(int maxCount) : maxCount_(maxCount) {}

  int MaxCount() const { return maxCount_; }
  void SetMaxCount(int maxCount) { maxCount_ = maxCount; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  // Appends, then drops the oldest while the count exceeds the capacity.
  void Add(T item) {
    items_.push_back(std::move(item));
    while (static_cast<int>(items_.size()) > maxCount_ && !items_.empty()) items_.erase(items_.begin());
  }
  // Takes out the newest element; an empty list gives a default value.
  T Pop() {
    if (items_.empty()) return T{};
    T last = std::move(items_.back());
    items_.pop_back();
    return last;
  }
  void Clear() { items_.clear(); }

  // Oldest first.
  const std::vector<T>& items() const { return items_; }

 private:
  int maxCount_;
  std::vector<T> items_;
};
