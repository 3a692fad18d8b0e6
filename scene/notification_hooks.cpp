/*
 * Passes each request on to the function installed for it, or does nothing when that one is empty.
 */
#include "scene/notification_hooks.h"

#include "engine/engine.h"

namespace {

// Built on first use, so it is ready whatever order the program's statics start in.
NotificationHooks::Hooks& H() {
  static NotificationHooks::Hooks hooks;
  return hooks;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { NotificationHooks::ResetForTests(); }), true);

void Call(const std::function<void()>& hook) {
  (void)resetHooked;
  if (hook) hook();
}

}  // namespace

// Replaces the whole set: a hook left empty goes silent.
void NotificationHooks::Install(Hooks hooks) { H() = std::move(hooks); }

void NotificationHooks::InitScheduler() { Call(H().initScheduler); }
void NotificationHooks::RegisterAlarm() { Call(H().registerAlarm); }
void NotificationHooks::AllUnRegister() { Call(H().allUnRegister); }
void NotificationHooks::RegisterSpinAlarm() { Call(H().registerSpinAlarm); }
void NotificationHooks::RegisterSpecialOfferAlarm() { Call(H().registerSpecialOfferAlarm); }

void NotificationHooks::ResetForTests() { H() = Hooks{}; }
