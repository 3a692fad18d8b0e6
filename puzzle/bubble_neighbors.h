#pragma once
// Up to six bubbles around a cell, in neighbour order, held inline so the neighbour queries of the
// match floods allocate nothing.

#include <array>
#include <cstddef>

class BubbleHandler;

class BubbleNeighbors {
 public:
  void push_back(BubbleHandler* b) { items_[count_++] = b; }
  BubbleHandler* operator[](size_t i) const { return items_[i]; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  BubbleHandler* const* begin() const { return items_.data(); }
  BubbleHandler* const* end() const { return items_.data() + count_; }

 private:
  std::array<BubbleHandler*, 6> items_{};
  size_t count_ = 0;
};
