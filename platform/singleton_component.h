#pragma once
// Base of per-type manager components: the one live T in the loaded scenes, or a temporary one made on
// demand. A second T that wakes destroys itself and leaves the first registered.

#include <string>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/type_name.h"
#include "platform/debugger.h"

namespace Hollyfen {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // Subclasses that override Awake call this one first.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      Debugger::LogError("SingletonComponent<" + engine::ShortTypeName<T>() +
                         ">: a second instance woke; it is destroyed and the first one stays");
      engine::Object::Destroy(this);
      return;
    }
    instance_ = self;
    Init();
  }
  void OnApplicationQuit() override {
    if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
  }

  // The registered T; else the first one in the loaded scenes; else a temporary one. None only when
  // even that fails.
  static T* Instance() {
    if (!instance_) {
      if (T* found = engine::Engine::Get().FindObjectOfType<T>()) {
        instance_ = found;
      } else {
        const std::string type = engine::ShortTypeName<T>();
        Debugger::LogWarning("No instance of " + type + ", a temporary one is created.");
        engine::GameObject* go = engine::GameObject::Create("Temp Instance of " + type);
        T* made = go->AddComponent<T>();
        if (!instance_) instance_ = made;
        if (!instance_) Debugger::LogError("Problem during the creation of " + type);
      }
    }
    return instance_.get();
  }

  // Called once, when this component registers as the instance.
  virtual void Init() {}
  void Idle() {}
  bool IsValid() const { return Instance() == static_cast<const T*>(this); }

 private:
  inline static engine::Ref<T> instance_;
};

}  // namespace Hollyfen
