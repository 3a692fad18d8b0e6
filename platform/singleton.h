#pragma once
// Base of lazily found per-type components: the last T to wake is the instance; with none registered,
// every call searches the loaded scenes again until one is found.

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/ref.h"

namespace Hollyfen {

template <class T>
class Singleton : public engine::Component {
 public:
  void Awake() override { instance_ = static_cast<T*>(this); }
  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
  }

  static T* Instance() {
    if (!instance_) instance_ = engine::Engine::Get().FindObjectOfType<T>();
    return instance_.get();
  }

 private:
  inline static engine::Ref<T> instance_;
};

}  // namespace Hollyfen
