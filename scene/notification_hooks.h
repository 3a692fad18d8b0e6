#pragma once
// What the director and the screens ask of the notification scheduler and the notification schedule.
// Both live in the live-events layer above them, which installs these hooks at start-up; until it has
// (a test world without that layer) every call does nothing.

#include <functional>

class NotificationHooks {
 public:
  struct Hooks {
    std::function<void()> initScheduler;              // prepares the device's service, loads the entries
    std::function<void()> registerAlarm;              // the whole schedule again, from the game's state
    std::function<void()> allUnRegister;              // nothing scheduled any more
    std::function<void()> registerSpinAlarm;          // after a new next-spin time is stored
    std::function<void()> registerSpecialOfferAlarm;  // after the special offer's end is stored
  };

  static void Install(Hooks hooks);

  static void InitScheduler();
  static void RegisterAlarm();
  static void AllUnRegister();
  static void RegisterSpinAlarm();
  static void RegisterSpecialOfferAlarm();

  // No hooks.
  static void ResetForTests();
};
