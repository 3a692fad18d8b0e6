/*
 * Keeps typed key/value settings in memory and saves them to an SQLite file. Open loads the whole
 * table into a map; getters read that map, while setters and deletions change it and note the
 * change for the next Save, which writes all pending changes in one transaction. A single Store
 * behind one mutex holds the state, and its status decides whether Save writes, refuses or has
 * nothing to do. With no store open, the same calls work on memory alone.
 */
#include "engine/player_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = PlayerPrefs::Status;
using Value = std::variant<int, float, std::string>;

constexpr int kDefaultBusyTimeoutMs = 3000;

// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string. The standard guarantees equal hashes for both types.
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Values = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

// `values` is what callers see now; `deleteAll` and `dirty` are the difference still to be written
// to the file. Both sides must change under the same lock, or a later save would not match what
// was read.
struct Store {
  std::mutex mutex;
  sqlite3* db = nullptr;
  std::string path;
  int storeLock = -1;  // the store's lock file, locked while the store is open
  Status status = Status::Memory;
  std::string failure;       // why saves fail
  bool failureTold = false;  // ... and it has been logged
  Values values;
  std::unordered_map<std::string, std::optional<Value>, Hash, std::equal_to<>> dirty;  // nullopt: deleted
  // Applied before `dirty` when saving, so keys set after DeleteAll survive it.
  bool deleteAll = false;
  int busyTimeoutMs = kDefaultBusyTimeoutMs;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
Store& S() {
  static Store store;
  return store;
}

// Exists for its side effect: the comma expression registers the hook during static initialisation
// and then yields true.
const bool resetHooked = (Engine::AddResetHook([] { PlayerPrefs::ResetForTests(); }), true);

// Holds the store's lock. Lines logged meanwhile go out once it is released, so that a log hook may
// use the store itself.
class Locked {
 public:
  // The mutex is not recursive, so a method that takes it must not be called while a Locked is
  // alive. This is why Open calls Close, and Close calls Save, before making their own.
  Locked() : store_(S()), lock_(store_.mutex) {}
  ~Locked() {
    // Left to the member's destructor, the unlock would come after the loop, and a log hook that
    // reads a setting would deadlock.
    lock_.unlock();
    for (auto& [type, text] : pending_) Log::Write(type, text);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  Store& operator*() { return store_; }
  void Tell(LogType type, std::string text) { pending_.emplace_back(type, std::move(text)); }

 private:
  Store& store_;
  std::unique_lock<std::mutex> lock_;
  std::vector<std::pair<LogType, std::string>> pending_;
};

// SQLite's primary result code, without the extended detail.
int Primary(int rc) { return rc & 0xff; }

// Leaves `error` untouched on success. The message belongs to SQLite and must go back through
// sqlite3_free, which accepts null.
int Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return Primary(rc);
}

// The stored cell type tells how to read the value: an integer holds the raw bits that Commit
// writes for a NaN, anything else but NULL is read as a number.
float ReadFloat(sqlite3_stmt* st, int column) {
  switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER: return std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(st, column)));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // what earlier saves made of a NaN
    default: return static_cast<float>(sqlite3_column_double(st, column));
  }
}

// Reads every row into `out`; SQLITE_OK, or the code that says why the file is not a readable store.
int ReadAll(sqlite3* db, Values& out, std::string& error, Locked& locked) {
  const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
  if (!readOnly) {
    // `value` has no declared type, so SQLite keeps integers, reals and text as they were bound.
    // ReadFloat relies on this to tell raw bits from a number.
    int rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                  &error);
    if (rc != SQLITE_OK) return rc;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    int rc = Primary(sqlite3_errcode(db));
    if (readOnly && rc == SQLITE_ERROR) return SQLITE_OK;  // a read-only database without our table: empty
    error = sqlite3_errmsg(db);
    return rc;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k));
    switch (sqlite3_column_int(st, 1)) {
      case 0: out[key] = static_cast<int>(sqlite3_column_int64(st, 2)); break;
      case 1: out[key] = ReadFloat(st, 2); break;
      case 2: {
        const unsigned char* v = sqlite3_column_text(st, 2);
        // The length is taken from SQLite after the text call, so a value with NUL bytes inside is
        // kept whole.
        out[key] = std::string(v ? reinterpret_cast<const char*>(v) : "", sqlite3_column_bytes(st, 2));
        break;
      }
      // The row stays in the file until its key is written or deleted, or everything is.
      default: locked.Tell(LogType::Warning, "PlayerPrefs: skipping key '" + key + "' of unknown type"); break;
    }
  }
  sqlite3_finalize(st);
  // Anything but SQLITE_DONE means the read broke off; the rows gathered so far are dropped by
  // OpenAndRead.
  if (rc != SQLITE_DONE) {
    error = sqlite3_errstr(rc);
    return Primary(rc);
  }
  return SQLITE_OK;
}

// Opens the file and reads it; on failure nothing stays open and `out` is empty.
int OpenAndRead(const std::string& path, int busyTimeoutMs, sqlite3*& db, Values& out, std::string& error,
                Locked& locked) {
  db = nullptr;
  out.clear();
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc == SQLITE_OK) {
    // Must be set before ReadAll runs the first statement, which may already meet another
    // process's lock.
    sqlite3_busy_timeout(db, busyTimeoutMs);
    rc = ReadAll(db, out, error, locked);
  } else {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and it still has to be closed;
    // closing null does nothing.
    sqlite3_close(db);
    db = nullptr;
    out.clear();
  }
  return Primary(rc);
}

// Two files set aside within the same second would share a stamp, so "-1", "-2" and so on are
// appended until the name is free.
std::string AsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  for (int i = 1; fs::exists(name); ++i) name = base + "-" + std::to_string(i);
  return name;
}

// Moves the file and its journals aside; false with the reason when it cannot.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
  aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // A journal left under the old name would be taken by SQLite for that of the fresh store.
  // Failures here are ignored, since the main file has already moved.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::error_code ignore;
    if (fs::exists(path + suffix, ignore)) fs::rename(path + suffix, aside + suffix, ignore);
  }
  return true;
}

// "save/prefs.db" gives "save"; a bare "prefs.db" gives ".", so callers always have a folder to
// check.
std::string FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The store's lock file beside it ("<store>.lock"), held for as long as the store is open: the game
// holds it for the whole run, so a second game on the same data directory finds it taken. -1 when
// another process holds it (`heldElsewhere`) or it cannot be made (a read-only folder: nobody writes
// there anyway). SQLite's own locks are on the store file; a second descriptor on that file would drop
// them when closed, so the lock lives in a file of its own.
int LockStore(const std::string& path, bool& heldElsewhere) {
  heldElsewhere = false;
  const std::string lockPath = path + ".lock";
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // made by another account: still ours to lock
  if (fd < 0) return -1;
  // LOCK_NB makes the call return at once instead of waiting for the other process to exit.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close, which may overwrite it.
    heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
  }
  return fd;
}

// Resets all that belongs to the open file but leaves `values` and the pending changes to the
// caller. The database is closed before the lock file, so another process cannot take the store
// while this handle is still open.
void CloseDb(Store& s) {
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  if (s.storeLock >= 0) ::close(s.storeLock);  // releases the lock
  s.storeLock = -1;
  s.path.clear();
  s.status = Status::Memory;
  s.failure.clear();
  s.failureTold = false;
}

// Another process has the store: nothing is read, nothing is written.
bool InUse(Store& s, Locked& locked, const std::string& path, const std::string& how) {
  if (s.storeLock >= 0) ::close(s.storeLock);
  s.storeLock = -1;
  s.status = Status::InUse;
  s.failure = "it is in use by another process";
  // The message below counts as the report, and Save then returns false without logging again.
  s.failureTold = true;
  locked.Tell(LogType::Error, "PlayerPrefs: store '" + path + "' is in use by another process (another running game?)" +
                                  how + "; it was left untouched");
  return false;
}

// Writes every buffered change in one transaction.
bool Commit(Store& s, std::string& error) {
  // IMMEDIATE takes the write lock up front, so a busy database shows here, before any change is
  // made.
  if (Exec(s.db, "BEGIN IMMEDIATE", &error) != SQLITE_OK) return false;
  bool ok = !s.deleteAll || Exec(s.db, "DELETE FROM prefs", &error) == SQLITE_OK;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1, &put,
                                nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
    const std::string& key = it->first;
    // An entry without a value is a deletion. Both statements are reused from key to key, hence
    // the reset and the cleared bindings.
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
        // SQLite turns a NaN into NULL, so a NaN keeps its bits as an integer.
        if (std::isnan(*f))
          sqlite3_bind_int64(st, 3, std::bit_cast<uint32_t>(*f));
        else
          sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const std::string& str = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, 2);
        sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  // Must come before the finalize calls and the rollback, which can replace the connection's last
  // message. Failures in Exec have already filled `error`.
  if (!ok && error.empty()) error = sqlite3_errmsg(s.db);
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok && Exec(s.db, "COMMIT", &error) == SQLITE_OK) return true;
  // Ends the transaction after a failed COMMIT too, so the next save can begin a new one. The
  // result is ignored because SQLite may already have rolled back by itself.
  Exec(s.db, "ROLLBACK");
  return false;
}

// The pointer leads into the map and holds only while the caller keeps the lock and leaves the
// entry alone.
const Value* Find(Store& s, std::string_view key) {
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : &it->second;
}

// Updates both maps, so the value can be read at once and is written by the next save. Setting a
// key twice keeps one pending entry, the later one.
void Put(Store& s, std::string_view key, Value v) {
  std::string k(key);
  s.values[k] = v;
  s.dirty[k] = std::move(v);
}

}  // namespace

// Returns true for a read-only store as well, since its data was loaded. After false, the settings
// start empty and work in memory, but Save fails as soon as something has changed.
bool PlayerPrefs::Open(const std::string& path) {
  Close();
  Locked locked;
  Store& s = *locked;
  s.values.clear();
  s.dirty.clear();
  s.deleteAll = false;
  s.path = path;
  const std::string folder = FolderOf(path);
  std::error_code ec;
  fs::create_directories(folder, ec);

  bool heldElsewhere = false;
  // Taken before the database is touched, so that a second process neither reads the store nor
  // moves it aside. Failing to make the lock file is no obstacle; only a lock held elsewhere stops
  // the opening.
  s.storeLock = LockStore(path, heldElsewhere);
  if (heldElsewhere) return InUse(s, locked, path, ": its lock is taken");

  std::string error;
  sqlite3* db = nullptr;
  Values values;
  int rc = OpenAndRead(path, s.busyTimeoutMs, db, values, error, locked);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
    return InUse(s, locked, path, ": still locked after " + std::to_string(s.busyTimeoutMs) + " ms");
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
    // Only a file that is plainly not a sound store is set aside, and it is kept.
    std::string aside, why;
    // If the move fails, rc keeps its error and the store ends up Unavailable below, with the file
    // still in place.
    if (!MoveAside(path, aside, why)) {
      error += "; it could not be moved aside: " + why;
    } else {
      locked.Tell(LogType::Error, "PlayerPrefs: store '" + path + "' is unreadable (" + error + "); moved aside to '" +
                                      aside + "' and starting with a fresh store");
      rc = OpenAndRead(path, s.busyTimeoutMs, db, values, error, locked);
    }
  }
  // SQLite creates its journal beside the store, so a writable file in a read-only folder counts
  // as read-only too.
  const bool folderWritable = ::access(folder.c_str(), W_OK) == 0;
  if (rc != SQLITE_OK || !db) {
    if (!folderWritable) error += "; its folder cannot be written";
    s.status = Status::Unavailable;
    s.failure = "it could not be opened";
    s.failureTold = true;
    locked.Tell(LogType::Error, "PlayerPrefs: cannot open store '" + path + "' (" + error +
                                    "); this run keeps its data in memory only and cannot save it");
    return false;
  }
  s.db = db;
  s.values = std::move(values);
  s.status = Status::Writable;
  const bool fileReadOnly = sqlite3_db_readonly(db, "main") == 1;
  if (fileReadOnly || !folderWritable) {
    s.status = Status::ReadOnly;
    s.failure = fileReadOnly ? "the file is read-only" : "its folder is read-only";
    s.failureTold = true;
    locked.Tell(LogType::Warning, "PlayerPrefs: store '" + path + "' cannot be written (" + s.failure +
                                      "); progress made in this run will not be saved");
  }
  return true;
}

bool PlayerPrefs::Close() {
  // For a store that cannot be written, Save returns false and the changes are still pending; they
  // are then counted, reported and dropped.
  bool saved = Save();
  Locked locked;
  Store& s = *locked;
  // A pending DeleteAll counts as one change: DeleteAll followed by two new keys gives 3.
  const size_t unsaved = s.dirty.size() + (s.deleteAll ? 1 : 0);
  if (unsaved > 0) {
    locked.Tell(LogType::Error, "PlayerPrefs: progress could not be saved to '" + s.path + "' (" + s.failure + "); " +
                                    std::to_string(unsaved) + " unsaved change(s) are lost");
    s.dirty.clear();
    s.deleteAll = false;
  }
  // `values` is not cleared, so settings can still be read after closing, until the next Open.
  CloseDb(s);
  return saved && unsaved == 0;
}

void PlayerPrefs::CloseWithoutSaving() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  CloseDb(s);
  s.values.clear();
  s.dirty.clear();
  s.deleteAll = false;
}

void PlayerPrefs::ResetForTests() {
  CloseWithoutSaving();
  std::lock_guard lock(S().mutex);
  S().busyTimeoutMs = kDefaultBusyTimeoutMs;
}

bool PlayerPrefs::IsOpen() {
  std::lock_guard lock(S().mutex);
  return S().db != nullptr;
}

PlayerPrefs::Status PlayerPrefs::status() {
  std::lock_guard lock(S().mutex);
  return S().status;
}

std::string PlayerPrefs::Path() {
  std::lock_guard lock(S().mutex);
  return S().path;
}

void PlayerPrefs::SetBusyTimeout(int milliseconds) {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  // Zero or less turns waiting off in SQLite, so a locked database fails at once. The value is
  // kept for later openings and also applied to one already open.
  s.busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
  if (s.db) sqlite3_busy_timeout(s.db, s.busyTimeoutMs);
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
  // Noted even when the key is not in memory, because the file may hold a row that was skipped on
  // loading.
  s.dirty[std::string(key)] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  // Earlier changes no longer matter once the table is to be emptied.
  s.dirty.clear();
  s.deleteAll = true;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(S().mutex);
  const Value* v = Find(S(), key);
  // Types are not converted: a key stored with SetFloat gives the default here.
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
  // Returned as a copy, since the entry may change once the lock is released.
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
  Locked locked;
  Store& s = *locked;
  if (s.status == Status::Memory) {
    // No store file: nothing to make durable.
    s.dirty.clear();
    s.deleteAll = false;
    return true;
  }
  // Checked before the status, so a read-only store with nothing to write still reports success.
  if (!s.deleteAll && s.dirty.empty()) return true;
  if (s.status != Status::Writable) return false;  // said when the store was opened
  std::string error;
  if (Commit(s, error)) {
    s.dirty.clear();
    s.deleteAll = false;
    s.failure.clear();
    // A success arms the report again: a run of failing saves logs one error, and a new run after
    // it logs another.
    s.failureTold = false;
    return true;
  }
  // Kept because Close quotes it when it reports lost changes.
  s.failure = error;
  if (!s.failureTold)
    locked.Tell(LogType::Error, "PlayerPrefs: save failed (" + error + "); the changes are kept for the next save");
  s.failureTold = true;
  return false;
}

}  // namespace engine
