/*
 * Takes a component through enabling, disabling and destruction, and looks after its routines and
 * named messages. The live flag pairs OnEnable with OnDisable: SetEnabled and DestroyNow both
 * clear it before they delist the component and call OnDisable. Routines are started and stopped
 * through the engine's scheduler, while message handlers are kept and called here. Both lists sit
 * in a block made on first need, so readers must allow for its absence.
 */
#include "engine/component.h"

#include <algorithm>
#include <exception>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

Component::~Component() {
  // Normally already stopped and delisted by DestroyNow; a world being torn down clears these first.
  if ((extras_ && !extras_->routines.empty()) || listIndex_[0] >= 0 || listIndex_[1] >= 0 || listIndex_[2] >= 0 || listIndex_[3] >= 0) {
    StopAllRoutines();
    Engine::Get().Delist(this);
  }
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already recorded, but on an inactive object no callback runs.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
  Engine& e = Engine::Get();
  if (on) {
    if (!live_) {
      e.MakeLive(this);
      OnEnable();
    }
  } else if (live_) {
    // Cleared before OnDisable runs, so a DestroyNow made from inside that callback doesn't call
    // it a second time.
    live_ = false;
    e.Delist(this);
    OnDisable();
    StopAllRoutines();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  if (!routine.valid()) return {};
  if (!isActiveAndEnabled()) return {};
  return Engine::Get().routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // The owner check makes a handle from another component do nothing here.
  auto s = handle.state().lock();
  if (s && s->owner == this) Engine::Get().routines().Stop(s.get());
}

Component::Extras& Component::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void Component::StopRoutine(std::string_view name) {
  if (!extras_) return;
  // Loops over a copy, so the list may change while routines are being stopped.
  std::vector<RoutineState*> copy = extras_->routines;
  for (RoutineState* s : copy)
    if (s->name == name) Engine::Get().routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (!extras_ || extras_->routines.empty()) return;
  std::vector<RoutineState*> copy = extras_->routines;
  for (RoutineState* s : copy) Engine::Get().routines().Stop(s);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  // Registering a name again replaces its handler, so each name has at most one.
  for (auto& [n, h] : extras().messages)
    if (n == name) {
      h = std::move(handler);
      return;
    }
  extras().messages.emplace_back(std::move(name), std::move(handler));
}

bool Component::AnswersMessage(std::string_view name) const {
  if (name == "OnApplicationQuit") return callbacks_ & kCbOnApplicationQuit;
  if (name == "OnApplicationPause") return callbacks_ & kCbOnApplicationPause;
  if (name == "OnApplicationFocus") return callbacks_ & kCbOnApplicationFocus;
  if (!extras_) return false;
  const auto& m = extras_->messages;
  return std::any_of(m.begin(), m.end(), [&](const auto& e) { return e.first == name; });
}

bool Component::ReceiveMessage(std::string_view name, const std::any& param) {
  auto flag = [&]() {
    // A parameter that isn't a bool counts as true, so a bare OnApplicationPause message means
    // paused.
    const bool* b = std::any_cast<bool>(&param);
    return b ? *b : true;
  };
  // The engine's own callbacks answer their names, so a broadcast and the engine run the same code.
  if (name == "OnApplicationQuit" && (callbacks_ & kCbOnApplicationQuit)) {
    OnApplicationQuit();
    return true;
  }
  if (name == "OnApplicationPause" && (callbacks_ & kCbOnApplicationPause)) {
    OnApplicationPause(flag());
    return true;
  }
  if (name == "OnApplicationFocus" && (callbacks_ & kCbOnApplicationFocus)) {
    OnApplicationFocus(flag());
    return true;
  }
  if (!extras_) return false;
  for (auto& [n, h] : extras_->messages)
    if (n == name) {
      MessageHandler handler = h;  // the handler may re-register itself
      try {
        handler(param);
      } catch (const std::exception& ex) {
        Log::Exception(std::string("Exception in message ") + std::string(name) + ": " + ex.what());
      }
      return true;
    }
  return false;
}

void Component::DestroyNow() {
  // Makes a repeated call harmless, for instance one from OnDisable or OnDestroy.
  if (destroying_) return;
  destroying_ = true;
  Engine& e = Engine::Get();
  if (live_) {
    live_ = false;
    e.Delist(this);
    OnDisable();
  }
  StopAllRoutines();
  if (awoken_) OnDestroy();
  // A component that wasn't live skipped the earlier Delist. One that was live gets here twice, so
  // Delist must accept a component already off its lists.
  e.Delist(this);
  if (gameObject_) gameObject_->RemoveComponent(this);  // deletes this
}

}  // namespace engine
