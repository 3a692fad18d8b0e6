/*
 * Drives the store through real SQLite files in a temporary folder of each test's own, checking
 * both what the calls return and what is left on disk. Many tests write, close and open the same
 * path again, because only a fresh Open proves that a value came from the file and not from
 * memory. Contention is played by raw SQLite connections and by flock, and missing write
 * permission by a forked child. The store is static and so shared by the whole process; the
 * fixture therefore drops its state after each test, before the folder goes.
 */
#include "engine/player_prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>

#include "engine/log.h"
#include "engine/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and test name keep test runs going on at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("gw-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder of the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.sqlite").string();
  }
  void TearDown() override {
    // Comes before the folder is removed, so that the store lets go of its files and a failed
    // test's pending writes do not reach the next test.
    PlayerPrefs::CloseWithoutSaving();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
  std::string path;

  // The raw file, so that a comparison notices any changed byte, even one that no query would
  // show.
  std::string Bytes() const {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Counts files set aside as corrupt. Searching backwards from position 0 can match only at the
  // start of the name, which makes rfind a prefix test.
  int Asides() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
      n += e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
    return n;
  }
  // A store with one saved key, as an earlier run left it.
  void MakeStore() {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("Profile.userLv", 7);
    ASSERT_TRUE(PlayerPrefs::Close());
  }
};

// What another process does to the store, from a connection of its own.
class OtherConnection {
 public:
  // Opening takes no database lock yet; that comes with the first statement, such as BEGIN
  // EXCLUSIVE. This connection ignores the store's lock file, so it can block a store that is
  // already open.
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  // Closing rolls back a transaction still open, so a test that stops early does not keep the
  // database locked.
  ~OtherConnection() { sqlite3_close(db_); }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndReopenExactly) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("Profile.userLv", 1024);
  // The lowest int shows that sign and full range survive the trip through the file.
  PlayerPrefs::SetInt("min", INT32_MIN);
  PlayerPrefs::SetFloat("Sound.volumeBGM", 0.1f);
  // The length is given because the text holds a NUL: 12 bytes of JSON, the NUL and 4 bytes of
  // "tail" make 17. Built from the bare literal, the string would end at the NUL.
  PlayerPrefs::SetString("wallet_inventory", std::string("[\"coin\",200]\0tail", 17));
  // Set and deleted before any save, so the key must not turn up in the file.
  PlayerPrefs::SetString("gone", "x");
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Profile.userLv"), 1024);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound.volumeBGM"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("wallet_inventory"), std::string("[\"coin\",200]\0tail", 17));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsTest, AKillBeforeSaveLosesOnlyTheUnsavedWrites) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("saved", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Overwrites a committed key in memory only; the file still holds 1, which is what the reopened
  // store must return.
  PlayerPrefs::SetInt("saved", 2);
  PlayerPrefs::SetInt("unsaved", 3);
  PlayerPrefs::CloseWithoutSaving();  // the process dies here

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

// No Open here, so this also covers the store that lives in memory.
TEST_F(PlayerPrefsTest, ATypeMismatchReadsTheDefault) {
  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -5), -5);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
  // Setting a key as another type replaces the earlier type as well as the value, so the string
  // getter now falls back to its default.
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetString("k", "def"), "def");
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, DeleteAllIsCommittedBySave) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("a", 1);
  // Puts "a" in the file first; otherwise DeleteAll would have only a buffered write to drop and
  // the test would not show a committed row being removed.
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  // Written after DeleteAll, so it must survive the same commit: the clearing has to take effect
  // before the later writes.
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideNeverOverwritten) {
  const std::string junk = "this is not a database, but it is somebody's file";
  std::ofstream(path, std::ios::binary) << junk;
  LogCapture logs;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // Open succeeds with a fresh store, yet still logs the error, since the old data is no longer in
  // use.
  EXPECT_EQ(logs.Count(LogType::Error), 1);
  EXPECT_TRUE(logs.Contains(LogType::Error, "moved aside"));
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Close();

  int asides = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) != 0) continue;
    ++asides;
    std::ifstream in(e.path(), std::ios::binary);
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, junk);
  }
  EXPECT_EQ(asides, 1);
  // Shows that the fresh store was made at the original path and can be read again.
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

// Only what SQLite says is not a database may be set aside: a store another process holds is waited
// for, then reported in use and left exactly as it was.
TEST_F(PlayerPrefsTest, AStoreHeldByAnotherProcessIsReportedInUseAndLeftUntouched) {
  MakeStore();
  const std::string before = Bytes();
  OtherConnection other(path);
  // Takes SQLite's exclusive lock without changing anything, so the bytes can be compared
  // afterwards.
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
  // Keeps the wait short; the same 50 appears in the expected message.
  PlayerPrefs::SetBusyTimeout(50);
  {
    LogCapture logs;
    EXPECT_FALSE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::status(), PlayerPrefs::Status::InUse);
    EXPECT_EQ(logs.Messages(LogType::Error),
              std::vector<std::string>{"PlayerPrefs: store '" + path +
                                       "' is in use by another process (another running game?): still locked after "
                                       "50 ms; it was left untouched"});
    // Setting still works in memory while the store is in use; only the save is refused.
    PlayerPrefs::SetInt("x", 1);
    EXPECT_FALSE(PlayerPrefs::Save());  // nothing reaches the file
  }
  EXPECT_EQ(Asides(), 0);
  EXPECT_EQ(Bytes(), before);
  ASSERT_TRUE(other.Exec("COMMIT"));
  // Drops the pending "x" and the InUse state before the store is opened again.
  PlayerPrefs::CloseWithoutSaving();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Profile.userLv"), 7);
}

// A second game on the same data directory finds the store's lock taken by the first.
TEST_F(PlayerPrefsTest, AnOpenStoreHoldsItsLockAgainstASecondGame) {
  // Also leaves the lock file behind, which the open below needs because it does not create one.
  MakeStore();
  const std::string lock = path + ".lock";
  const int first = ::open(lock.c_str(), O_RDONLY);
  ASSERT_GE(first, 0);
  // An flock belongs to the open file description, not the process, so a second descriptor in this
  // same process conflicts just as another game would. LOCK_NB makes it answer at once instead of
  // waiting.
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);  // the first game
  {
    LogCapture logs;
    EXPECT_FALSE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::status(), PlayerPrefs::Status::InUse);
    EXPECT_TRUE(logs.Contains(LogType::Error, "its lock is taken; it was left untouched"));
  }
  ::close(first);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::status(), PlayerPrefs::Status::Writable);
  // ... and while we hold it, nobody else gets it.
  const int second = ::open(lock.c_str(), O_RDONLY);
  // The same call fails while the store is open and succeeds after Close, which shows that Close
  // gives the lock up.
  EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0);
  PlayerPrefs::Close();
  EXPECT_EQ(::flock(second, LOCK_EX | LOCK_NB), 0);
  ::close(second);
}

TEST_F(PlayerPrefsTest, SomethingThatCannotBeOpenedIsNotMovedAside) {
  fs::create_directories(path);  // a folder where the file should be
  LogCapture logs;
  EXPECT_FALSE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::status(), PlayerPrefs::Status::Unavailable);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(Asides(), 0);
  ASSERT_EQ(logs.Count(LogType::Error), 1);
  EXPECT_TRUE(logs.Contains(LogType::Error, "cannot open store"));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());  // the run cannot keep it, and says so at the end
  EXPECT_FALSE(PlayerPrefs::Close());
  // The failed Save and the failed Close add one error between them, not one each.
  EXPECT_EQ(logs.Count(LogType::Error), 2);
}

// Runs `body` in a child process that cannot write files it does not own (as "nobody" when we are
// root, who could write anything); returns what the child wrote to its pipe.
std::string InUnprivilegedChild(const std::function<std::string()>& body) {
  // The child works on a copy of this process's memory, so nothing it changes is seen here; its
  // findings come back as text for the parent to check.
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string out;
    // The group goes first, because a process that has given up root may no longer change its
    // group.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      out = "cannot drop privileges";
    else
      out = body();
    // The child then ends with _exit, which skips the exit handlers and the rest of the test run
    // that it inherited.
    ssize_t written = ::write(fds[1], out.data(), out.size());
    ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string out;
  char buf[512];
  // Reading ends only when every write end is closed, hence the parent closes its own first.
  // Draining the pipe before waitpid also keeps a child with long output from blocking on a full
  // pipe while the parent waits for it.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return out;
}

// A read-only store or folder is said once when it opens and once more at the end, when progress is
// lost; the saves in between fail without a word each.
TEST_F(PlayerPrefsTest, AReadOnlyStoreIsToldOnceAndTheLossAtTheEnd) {
  struct Case {
    const char* name;
    fs::perms file, folder;
    const char* why;
  };
  using P = fs::perms;
  const P r = P::owner_read | P::group_read | P::others_read;
  const P x = P::owner_exec | P::group_exec | P::others_exec;
  const P w = P::owner_write | P::group_write | P::others_write;
  // In the folder case the file itself is writable, but SQLite needs to create its journal beside
  // it, so saves fail all the same.
  for (const Case& c : {Case{"file", r, r | w | x, "the file is read-only"},
                        Case{"folder", r | w, r | x, "its folder is read-only"}}) {
    MakeStore();
    const std::string before = Bytes();
    fs::permissions(path, c.file);
    fs::permissions(dir, c.folder);
    std::string got = InUnprivilegedChild([&] {
      // Made inside the child, since the parent's log never sees the child's lines.
      LogCapture logs;
      std::string out = PlayerPrefs::Open(path) ? "read " + std::to_string(PlayerPrefs::GetInt("Profile.userLv")) : "not read";
      out += PlayerPrefs::status() == PlayerPrefs::Status::ReadOnly ? " read-only" : " writable";
      PlayerPrefs::SetInt("Profile.userLv", 8);
      out += PlayerPrefs::Save() ? " saved" : " unsaved";
      PlayerPrefs::SetInt("more", 1);
      out += PlayerPrefs::Save() ? " saved" : " unsaved";
      out += PlayerPrefs::Close() ? " closed" : " lost";
      for (const auto& e : logs.Entries()) out += std::string("\n") + LogTypeName(e.type) + ": " + e.message;
      return out;
    });
    // Without write access restored, the next round's MakeStore and the final clean-up would fail
    // for a user who is not root.
    fs::permissions(dir, P::all);
    fs::permissions(path, r | w);
    // The two pending changes are the keys "Profile.userLv" and "more"; both failed saves kept
    // what was buffered.
    EXPECT_EQ(got, std::string("read 7 read-only unsaved unsaved lost") +
                       "\nWarning: PlayerPrefs: store '" + path + "' cannot be written (" + c.why +
                       "); progress made in this run will not be saved" +
                       "\nError: PlayerPrefs: progress could not be saved to '" + path + "' (" + c.why +
                       "); 2 unsaved change(s) are lost")
        << c.name;
    EXPECT_EQ(Bytes(), before) << c.name;
  }
}

// A failing save says why once; the next tries stay quiet until one succeeds.
TEST_F(PlayerPrefsTest, ARepeatedSaveFailureIsLoggedOnce) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // With no waiting, each save against the held lock fails at once.
  PlayerPrefs::SetBusyTimeout(0);
  OtherConnection other(path);
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
  LogCapture logs;
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(logs.Count(LogType::Error), 1);
  ASSERT_TRUE(other.Exec("COMMIT"));
  // Nothing was set since the failures, so this commits the 1 that they kept buffered.
  EXPECT_TRUE(PlayerPrefs::Save());
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
  PlayerPrefs::SetInt("a", 2);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(logs.Count(LogType::Error), 2);  // a new failure after a success is told again
  ASSERT_TRUE(other.Exec("COMMIT"));
}

TEST_F(PlayerPrefsTest, EveryFloatComesBackBitForBit) {
  // The payload NaN has its quiet bit (0x00400000) clear. Common processors set that bit when
  // converting a float to double, giving 0x7fe00001, so a store that simply converted would fail
  // here.
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0x7fa00001u),  // a NaN with a payload
                          std::numeric_limits<float>::infinity(), -0.0f, std::numeric_limits<float>::denorm_min(),
                          0.1f};
  ASSERT_TRUE(PlayerPrefs::Open(path));
  for (size_t i = 0; i < std::size(values); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), values[i]);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // Bits are compared because NaN never equals itself and -0.0f equals 0.0f, so comparing values
  // would reject good results and miss a lost sign.
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i))), std::bit_cast<uint32_t>(values[i]))
        << i;
}

// Earlier saves kept a NaN as NULL; it reads as the NaN it was, not as 0.
TEST_F(PlayerPrefsTest, AnEarlierSavedNaNReadsAsNaN) {
  MakeStore();
  {
    // The inner scope closes this connection before the store opens the file.
    OtherConnection old(path);
    ASSERT_TRUE(old.Exec("INSERT INTO prefs (key, type, value) VALUES ('Sound.volumeBGM', 1, NULL)"));
  }
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // The default is 1 so that a row treated as missing or mistyped cannot pass for the stored NaN.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Sound.volumeBGM", 1.0f)));
}

// A log hook may use the store: the store writes its lines after letting go of its lock.
TEST_F(PlayerPrefsTest, TheStoreLogsOnlyAfterReleasingItsLock) {
  std::ofstream(path, std::ios::binary) << "not a database";  // Open logs an error
  // The futures outlive the hook on purpose: the destructor of one from std::async waits for its
  // thread, so a local one would hang the hook if the store still held its lock.
  std::vector<std::future<bool>> readers;
  std::vector<bool> blocked;
  LogCapture quiet;
  int hook = Log::AddHook([&](const std::string&, const std::string&, LogType type) {
    if (type != LogType::Error) return;
    // The read runs on another thread because the lock matters between threads; the hook itself
    // runs inside Open.
    readers.push_back(std::async(std::launch::async, [] { return PlayerPrefs::HasKey("any"); }));
    blocked.push_back(readers.back().wait_for(std::chrono::seconds(2)) == std::future_status::timeout);
  });
  EXPECT_TRUE(PlayerPrefs::Open(path));
  Log::RemoveHook(hook);
  for (auto& r : readers) r.get();
  // One entry means one error was logged, and false means the reader finished within its two
  // seconds.
  EXPECT_EQ(blocked, std::vector<bool>{false});
}

TEST_F(PlayerPrefsTest, KeysAreDataNotSql) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // Pasted into a statement, this key would end the literal and drop the table; reading it back
  // after a reopen shows it was stored as plain text.
  const std::string key = "x'); DROP TABLE prefs; --";
  PlayerPrefs::SetString(key, "v");
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetString(key), "v");
}

}  // namespace
}  // namespace engine
