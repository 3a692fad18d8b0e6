#pragma once
// The persistent key-value store: ints, floats and strings by key, backed by SQLite. Writes are
// buffered in memory; Save commits them in one transaction. Without Open the store lives in memory.

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Opens (or creates) the store file and reads it. An unreadable file is moved aside with an error
  // logged and a fresh store is started; the old file is never overwritten. False when even a fresh
  // file cannot be made (the store then lives in memory).
  static bool Open(const std::string& path);
  // Saves and closes; the store then lives in memory.
  static void Close();
  // Drops unsaved writes, as a killed process would.
  static void CloseWithoutSaving();
  static bool IsOpen();
  static std::string Path();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // A key stored as another type reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  // Commits every buffered write in one transaction; false (writes kept for the next try) on failure.
  static bool Save();
  static bool HasUnsavedChanges();
};

}  // namespace engine
