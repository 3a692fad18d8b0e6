#pragma once
// Weak handles: a Ref<T> reads as null once its object or component has been destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct LifeCell {
  Object* object = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT: handles are made from raw pointers all the time
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : cell_(other.cell()), ptr_(other.get()) {}  // NOLINT

  T* get() const { return cell_ && cell_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void Reset(T* p = nullptr) {
    if (p) {
      cell_ = p->lifeCell();
      ptr_ = p;
    } else {
      cell_.reset();
      ptr_ = nullptr;
    }
  }
  const std::shared_ptr<LifeCell>& cell() const { return cell_; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<LifeCell> cell_;
  T* ptr_ = nullptr;
};

}  // namespace engine
