#pragma once
// A callback that is known by its identity, as the game's delegates are: a free function, or a member
// function bound to an object. Two delegates are equal when they call the same function on the same
// object, so a registry can refuse a second registration or remove exactly the callback it was given.
// A delegate does not keep its object alive: whoever binds one unbinds it before the object dies.
//
//   auto cb = engine::Delegate<>::Bind<&Door::Open>(door);
//   registry.Add(cb); ... registry.Remove(cb);

namespace engine {

template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(void (*fn)(Args...)) : free_(fn) {}  // NOLINT: a function converts like a C# method group

  template <auto Method, class T>
  static Delegate Bind(T* object) {
    Delegate d;
    if (object) {
      d.object_ = object;
      d.thunk_ = &Thunk<Method, T>;
    }
    return d;
  }

  explicit operator bool() const { return free_ || thunk_; }
  void operator()(Args... args) const {
    if (thunk_)
      thunk_(object_, args...);
    else if (free_)
      free_(args...);
  }
  bool operator==(const Delegate& o) const { return object_ == o.object_ && thunk_ == o.thunk_ && free_ == o.free_; }

 private:
  template <auto Method, class T>
  static void Thunk(void* object, Args... args) {
    (static_cast<T*>(object)->*Method)(args...);
  }

  void* object_ = nullptr;
  void (*thunk_)(void*, Args...) = nullptr;
  void (*free_)(Args...) = nullptr;
};

}  // namespace engine
