#pragma once
// The persistent key-value store: ints, floats and strings by key, backed by SQLite. Writes are
// buffered in memory; Save commits them in one transaction. Without Open the store lives in memory.
// An open store holds its lock file ("<store>.lock"), so a second process cannot use it at once.

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  enum class Status {
    Memory,       // no store file asked for: nothing to make durable
    Writable,     // the file is read and takes saves
    ReadOnly,     // the file is read, but it or its folder cannot be written: saves fail
    InUse,        // another process holds the store: nothing read, the file left untouched, saves fail
    Unavailable,  // the file could not be opened or made: the run keeps its data in memory, saves fail
  };

  // Opens (or creates) the store file and reads it; true when it was read (Writable or ReadOnly).
  // Only a file that SQLite finds is not a database, or corrupt, is moved aside (with an error
  // logged) for a fresh store; it is never overwritten. A store that another process holds is waited
  // for up to the busy timeout, then reported in use and left alone. A read-only store is said once.
  static bool Open(const std::string& path);
  // Saves and closes; the store then lives in memory. False, with the loss logged, when changes
  // could not be saved.
  static bool Close();
  // Drops unsaved writes, as a killed process would.
  static void CloseWithoutSaving();
  static bool IsOpen();
  static Status status();
  static std::string Path();

  // How long Open and Save wait for a store another process holds (3000 ms until set).
  static void SetBusyTimeout(int milliseconds);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // A key stored as another type reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  // Every float comes back bit for bit, NaN included.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  // Commits every buffered write in one transaction; false (writes kept for the next try) on failure.
  // A failure is logged once, not again on every later try, until a save succeeds.
  static bool Save();
  static bool HasUnsavedChanges();

  // Closes without saving and restores the default busy timeout.
  static void ResetForTests();
};

}  // namespace engine
