#include "engine/player_prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <variant>

#include "engine/log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Store {
  std::mutex mutex;
  sqlite3* db = nullptr;
  std::string path;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values;
  std::unordered_map<std::string, std::optional<Value>, Hash, std::equal_to<>> dirty;  // nullopt: deleted
  bool deleteAll = false;
};

Store& S() {
  static Store store;
  return store;
}

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    if (error) *error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return false;
  }
  return true;
}

// Reads every row into `out`; false with a reason when the file is not a readable store.
bool ReadAll(sqlite3* db, std::unordered_map<std::string, Value, Hash, std::equal_to<>>& out, std::string& error) {
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
            &error))
    return false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k));
    switch (sqlite3_column_int(st, 1)) {
      case 0: out[key] = static_cast<int>(sqlite3_column_int64(st, 2)); break;
      case 1: out[key] = static_cast<float>(sqlite3_column_double(st, 2)); break;
      case 2: {
        const unsigned char* v = sqlite3_column_text(st, 2);
        out[key] = std::string(v ? reinterpret_cast<const char*>(v) : "", sqlite3_column_bytes(st, 2));
        break;
      }
      default: Log::Warning("PlayerPrefs: skipping key '" + key + "' of unknown type"); break;
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    error = sqlite3_errstr(rc);
    return false;
  }
  return true;
}

std::string AsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  for (int i = 1; std::filesystem::exists(name); ++i) name = base + "-" + std::to_string(i);
  return name;
}

bool OpenFile(const std::string& path, sqlite3*& db, std::string& error) {
  db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) sqlite3_close(db);
    db = nullptr;
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  return true;
}

void CloseDb(Store& s) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.path.clear();
}

const Value* Find(Store& s, std::string_view key) {
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : &it->second;
}

void Put(Store& s, std::string_view key, Value v) {
  std::string k(key);
  s.values[k] = v;
  s.dirty[k] = std::move(v);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
  Close();
  Store& s = S();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  std::string error;
  sqlite3* db = nullptr;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values;
  bool ok = OpenFile(path, db, error) && ReadAll(db, values, error);
  if (!ok) {
    if (db) sqlite3_close(db);
    db = nullptr;
    values.clear();
    if (std::filesystem::exists(path, ec)) {
      std::string aside = AsideName(path);
      std::filesystem::rename(path, aside, ec);
      if (ec) {
        Log::Error("PlayerPrefs: store '" + path + "' is unreadable (" + error + ") and could not be moved aside (" +
                   ec.message() + "); this run keeps its data in memory only");
        return false;
      }
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignore;
        if (std::filesystem::exists(path + suffix, ignore)) std::filesystem::rename(path + suffix, aside + suffix, ignore);
      }
      Log::Error("PlayerPrefs: store '" + path + "' is unreadable (" + error + "); moved aside to '" + aside +
                 "' and starting with a fresh store");
    }
    if (!OpenFile(path, db, error) || !ReadAll(db, values, error)) {
      if (db) sqlite3_close(db);
      Log::Error("PlayerPrefs: cannot create store '" + path + "' (" + error + "); this run keeps its data in memory only");
      return false;
    }
  }
  s.db = db;
  s.path = path;
  s.values = std::move(values);
  s.dirty.clear();
  s.deleteAll = false;
  return true;
}

void PlayerPrefs::Close() {
  Save();
  Store& s = S();
  std::lock_guard lock(s.mutex);
  CloseDb(s);
}

void PlayerPrefs::CloseWithoutSaving() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  CloseDb(s);
  s.values.clear();
  s.dirty.clear();
  s.deleteAll = false;
}

bool PlayerPrefs::IsOpen() {
  std::lock_guard lock(S().mutex);
  return S().db != nullptr;
}

std::string PlayerPrefs::Path() {
  std::lock_guard lock(S().mutex);
  return S().path;
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  return Find(S(), key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it != s.values.end()) s.values.erase(it);
  s.dirty[std::string(key)] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  s.dirty.clear();
  s.deleteAll = true;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(S().mutex);
  const Value* v = Find(S(), key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(S().mutex);
  Put(S(), key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(S().mutex);
  const Value* v = Find(S(), key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(S().mutex);
  Put(S(), key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(S().mutex);
  const Value* v = Find(S(), key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(S().mutex);
  Put(S(), key, std::string(value));
}

bool PlayerPrefs::HasUnsavedChanges() {
  std::lock_guard lock(S().mutex);
  return S().deleteAll || !S().dirty.empty();
}

bool PlayerPrefs::Save() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.db) {
    // In-memory store: nothing to make durable.
    s.dirty.clear();
    s.deleteAll = false;
    return true;
  }
  if (!s.deleteAll && s.dirty.empty()) return true;
  std::string error;
  if (!Exec(s.db, "BEGIN IMMEDIATE", &error)) {
    Log::Error("PlayerPrefs: save failed (" + error + ")");
    return false;
  }
  bool ok = !s.deleteAll || Exec(s.db, "DELETE FROM prefs", &error);
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1, &put,
                                nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_stmt* st = it->second ? put : del;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it->second) {
      const Value& v = *it->second;
      if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 2, 0);
        sqlite3_bind_int64(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, 1);
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const std::string& str = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, 2);
        sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok && error.empty()) error = sqlite3_errmsg(s.db);
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok && Exec(s.db, "COMMIT", &error)) {
    s.dirty.clear();
    s.deleteAll = false;
    return true;
  }
  Exec(s.db, "ROLLBACK");
  Log::Error("PlayerPrefs: save failed (" + error + "); the changes are kept for the next save");
  return false;
}

}  // namespace engine
