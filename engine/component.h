#pragma once
// Base of all behaviour attached to scene objects: lifecycle callbacks, routines and named messages.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

using MessageHandler = std::function<void(const std::any& param)>;

// Which lifecycle callbacks a component class overrides; found at compile time so the frame loop only
// visits components that have something to do.
enum CallbackBits : unsigned {
  kCbUpdate = 1u << 0,
  kCbLateUpdate = 1u << 1,
  kCbFixedUpdate = 1u << 2,
  kCbOnGUI = 1u << 3,
  kCbOnApplicationQuit = 1u << 4,
  kCbOnApplicationPause = 1u << 5,
  kCbOnApplicationFocus = 1u << 6,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle callbacks; overrides must be public so the engine can see which ones a class has.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnGUI() {}

  // Routines die with the component, when it is disabled and when its object is deactivated.
  // Returns an empty handle (and never runs the routine) when the component is disabled or inactive.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  int RunningRoutineCount() const { return extras_ ? static_cast<int>(extras_->routines.size()) : 0; }

  // Named messages this component answers.
  void RegisterMessage(std::string name, MessageHandler handler);
  bool AnswersMessage(std::string_view name) const;
  // Delivers to this component only; true when it answered.
  bool ReceiveMessage(std::string_view name, const std::any& param);

  template <class T>
  T* GetComponent() const;

  bool hasStarted() const { return started_; }
  bool hasAwoken() const { return awoken_; }

  template <class T>
  static constexpr unsigned CallbackMaskOf();

 protected:
  Component() = default;
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;

  // Routines and message handlers are rare next to the per-frame work; keeping them out of line keeps
  // the component small, so a subclass's own fields share its first cache line.
  struct Extras {
    std::vector<RoutineState*> routines;
    std::vector<std::pair<std::string, MessageHandler>> messages;
  };
  Extras& extras();
  std::vector<RoutineState*>* routineList() { return extras_ ? &extras_->routines : nullptr; }

  GameObject* gameObject_ = nullptr;
  unsigned callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool pendingStart_ = false;
  bool destroying_ = false;
  int listIndex_[4] = {-1, -1, -1, -1};
  std::unique_ptr<Extras> extras_;
};

template <class T>
constexpr unsigned Component::CallbackMaskOf() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) m |= kCbUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) m |= kCbLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) m |= kCbFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Component::OnGUI)>) m |= kCbOnGUI;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), decltype(&Component::OnApplicationQuit)>)
    m |= kCbOnApplicationQuit;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), decltype(&Component::OnApplicationPause)>)
    m |= kCbOnApplicationPause;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), decltype(&Component::OnApplicationFocus)>)
    m |= kCbOnApplicationFocus;
  return m;
}

}  // namespace engine
