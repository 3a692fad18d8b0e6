#pragma once
// The member names and array positions from the outermost value down to the one being written. Popped
// entries keep their buffers, so a long write does not allocate for every member it enters.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace JsonKit::Json {

class PathStack {
 public:
  void Push(std::string_view entry) {
    if (size_ == items_.size())
      items_.emplace_back(entry);
    else
      items_[size_].assign(entry);
    ++size_;
  }
  void PushIndex(size_t index) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, index);
    Push(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
  }
  void Pop() { --size_; }
  std::string& Top() { return items_[size_ - 1]; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  const std::string& operator[](size_t i) const { return items_[i]; }
  // The entries from the bottom up, joined by '.'.
  std::string Join() const {
    std::string joined;
    for (size_t i = 0; i < size_; ++i) {
      if (i != 0) joined.push_back('.');
      joined += items_[i];
    }
    return joined;
  }

 private:
  std::vector<std::string> items_;
  size_t size_ = 0;
};

}  // namespace JsonKit::Json
