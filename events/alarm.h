#pragma once
// The keyed scheduler of local notifications: a caller registers a notification under a text key, and
// registering the key again replaces it. The entries and each key's index live in the key-value store,
// so a later run can still cancel what an earlier run scheduled; the device's service is reached
// through a backend (AlarmAndroid by default, AlarmDummy where nothing is to be shown).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"
#include "events/alarm_backend.h"
#include "events/alarm_entry.h"

namespace Hollyfen {

class Alarm {
 public:
  using Entry = AlarmEntry;

  // Stored: the entries as a JSON array under "Alarm", and the index of each key under PREFIX + key.
  static constexpr std::string_view storeKey = "Alarm";
  static constexpr std::string_view PREFIX = "HFS_ALARM_";

  // Prepares the backend and reads the stored entries. Runs on first use; the director runs it again
  // when the game starts.
  static void Init();

  // A time that is not in the future registers nothing and leaves the key's notification as it was.
  static void Register(std::string_view key, const std::string& title, const std::string& message,
                       engine::DateTime time, bool isSoundEnabled);
  // intervalHours (fractional) from now.
  static void Register(std::string_view key, const std::string& title, const std::string& message,
                       double intervalHours, bool isSoundEnabled);
  static void Unregister(std::string_view key);
  // Every notification of the game cancelled and the entries emptied; the key records stay.
  static void AllUnregister();

  static int AlarmCount();
  static const std::vector<Entry>& entrys();

  // Replaces the backend (tests); the next use prepares it.
  static void SetBackend(std::unique_ptr<AlarmBackend> backend);

  // No entries in memory, the default backend, not yet prepared; the store is left alone.
  static void ResetForTests();

 private:
  static void EnsureInit();
  static void RegisterAt(std::string_view key, const std::string& title, const std::string& message,
                         engine::DateTime fireTime, bool isSoundEnabled);
  static int RegisterInternal(const std::string& title, const std::string& message, engine::DateTime date,
                              bool isSoundEnabled);
  static void UnregisterInternal(int index);
  static std::vector<Entry> GetUnregisterEntrys(int index);
  static void StoreEntries();
};

}  // namespace Hollyfen
