#pragma once
// An event with many handlers, called in the order they were added. A handler that is a member
// function or a free function is known by its identity, so adding it again does nothing and
// removing it works, the way the game's static events expect; any other callable is known by the
// token it was added with. Handlers added during a call wait for the next call; handlers removed
// during a call are not called any more.

#include <deque>
#include <functional>
#include <utility>

namespace engine {

template <class... Args>
class MulticastEvent {
 public:
  using Token = int;

  template <auto Method, class T>
  void Add(T* object) {
    AddEntry({object, &Thunk<Method, T>, nullptr, {}, 0, true});
  }
  template <auto Method, class T>
  void Remove(T* object) {
    RemoveWhere([&](const Entry& e) { return e.token == 0 && e.object == object && e.thunk == &Thunk<Method, T>; });
  }
  template <auto Method, class T>
  bool Contains(T* object) const {
    for (const Entry& e : entries_)
      if (e.live && e.token == 0 && e.object == object && e.thunk == &Thunk<Method, T>) return true;
    return false;
  }

  // Every member function of this object that was added.
  void RemoveObject(const void* object) {
    RemoveWhere([&](const Entry& e) { return e.token == 0 && e.thunk && e.object == object; });
  }

  void Add(void (*fn)(Args...)) { AddEntry({nullptr, nullptr, fn, {}, 0, true}); }
  void Remove(void (*fn)(Args...)) {
    RemoveWhere([&](const Entry& e) { return e.token == 0 && e.free == fn; });
  }

  Token AddListener(std::function<void(Args...)> fn) {
    Token t = nextToken_++;
    entries_.push_back({nullptr, nullptr, nullptr, std::move(fn), t, true});
    return t;
  }
  void RemoveListener(Token token) {
    RemoveWhere([&](const Entry& e) { return e.token == token; });
  }

  void Clear() {
    for (Entry& e : entries_) e.live = false;
    dirty_ = true;
    Compact();
  }
  int count() const {
    int n = 0;
    for (const Entry& e : entries_) n += e.live;
    return n;
  }
  bool empty() const { return count() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& e = entries_[i];  // a deque keeps it in place while handlers add more
      if (!e.live) continue;
      if (e.thunk)
        e.thunk(e.object, args...);
      else if (e.free)
        e.free(args...);
      else if (e.callable)
        e.callable(args...);
    }
    --depth_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    void* object;
    void (*thunk)(void*, Args...);
    void (*free)(Args...);
    std::function<void(Args...)> callable;
    Token token;
    bool live;
  };

  template <auto Method, class T>
  static void Thunk(void* object, Args... args) {
    (static_cast<T*>(object)->*Method)(args...);
  }

  void AddEntry(Entry e) {
    for (const Entry& x : entries_)
      if (x.live && x.token == 0 && x.object == e.object && x.thunk == e.thunk && x.free == e.free) return;
    entries_.push_back(std::move(e));
  }
  template <class Pred>
  void RemoveWhere(Pred pred) {
    for (Entry& e : entries_)
      if (e.live && pred(e)) {
        e.live = false;
        dirty_ = true;
      }
    Compact();
  }
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    dirty_ = false;
  }

  std::deque<Entry> entries_;
  Token nextToken_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
