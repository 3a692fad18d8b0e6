// The real executable on its player data: a fresh start is quiet, a store that another process holds
// is left alone, a read-only one is said once and ends the run non-zero, and without any home there
// is no silent fallback.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out, err;
};

struct Launch {
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::optional<std::string>>> env;  // nullopt: unset
  bool unprivileged = false;  // as "nobody" when we are root, who could write any file
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("gw-start-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    fs::permissions(root, fs::perms::all);  // reachable for "nobody"
    data = root / "data";
    store = (data / "prefs.sqlite").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(data, fs::perms::all, ec);
    fs::remove_all(root);
  }

  Outcome Start(const Launch& l) {
    const fs::path out = root / "out.txt", err = root / "err.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
      int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(o, 1);
      ::dup2(e, 2);
      for (const auto& [name, value] : l.env) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
      }
      if (l.unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(120);
      std::vector<char*> argv{const_cast<char*>(GLEAMWHIRL_EXE)};
      for (const std::string& a : l.args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(GLEAMWHIRL_EXE, argv.data());
      ::_exit(121);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }
  Outcome Play(int frames = 30, Launch l = {}) {
    l.args.insert(l.args.begin(), {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string()});
    return Start(l);
  }
  int Asides() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(data)) n += e.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
  }

  fs::path root, data;
  std::string store;
};

// The banner anchor's measures, logged at error level by its own design whenever a bar is placed.
bool BannerMeasure(const std::string& line) {
  for (const char* prefix : {"[Error] totalpoint.y:", "[Error] num:", "[Error] num2:"})
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

// Console lines at warning level or above ("[Warning] …", "[Error] …").
std::vector<std::string> Loud(const Outcome& r) {
  std::vector<std::string> loud;
  for (const std::string* text : {&r.out, &r.err}) {
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("[", 0) == 0 && line.rfind("[Log]", 0) != 0 && !BannerMeasure(line)) loud.push_back(line);
  }
  return loud;
}

TEST_F(GameStart, AFreshStartSaysNothingAtWarningLevelOrAbove) {
  Outcome r = Play();
  EXPECT_EQ(r.code, 0) << r.err;
  // The one exception is the vendor check's line, logged at error level on success by its own design.
  EXPECT_EQ(Loud(r), std::vector<std::string>{"[Error] xxx + checkAndFixedFirebase true "}) << r.out << r.err;
  EXPECT_EQ(r.out.find("Initialize Debugger"), std::string::npos);  // the boot banner is a debug line

  Launch verbose;
  verbose.args = {"--verbose"};
  EXPECT_NE(Play(120, verbose).out.find("Initialize Debugger"), std::string::npos);
}

// Another process on the store: the game waits a bounded time, says so, exits non-zero and leaves
// the file exactly as it was, nothing moved aside.
TEST_F(GameStart, AStoreInUseIsReportedAndLeftUntouched) {
  ASSERT_EQ(Play().code, 0);
  const std::string before = ReadFile(store);
  struct Holder {
    const char* name;
    bool game;  // a second game holds the store's lock file; a tool holds the database itself
    std::string says;
  };
  for (const Holder& h : {Holder{"a second game", true, "its lock is taken"},
                          Holder{"a tool", false, "still locked after 3000 ms"}}) {
    sqlite3* other = nullptr;
    int lock = -1;
    if (h.game) {
      lock = ::open((store + ".lock").c_str(), O_RDONLY);
      ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    } else {
      ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    Outcome r = Play();
    if (other) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    if (lock >= 0) ::close(lock);

    EXPECT_EQ(r.code, 1) << h.name;
    EXPECT_NE(r.err.find("is in use by another process (another running game?): " + h.says), std::string::npos)
        << h.name << ": " << r.err;
    EXPECT_NE(r.err.find("gleamwhirl: not starting"), std::string::npos) << h.name;
    EXPECT_EQ(ReadFile(store), before) << h.name;
    EXPECT_EQ(Asides(), 0) << h.name;
  }
  EXPECT_EQ(Play().code, 0);  // free again
}

TEST_F(GameStart, AReadOnlyStoreIsToldOnceAndTheRunEndsNonZero) {
  ASSERT_EQ(Play().code, 0);
  fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = ReadFile(store);
  Launch l;
  l.unprivileged = true;
  Outcome r = Play(30, l);
  EXPECT_EQ(r.code, 1);
  std::vector<std::string> said;
  for (const std::string& line : Loud(r))
    if (line.find("PlayerPrefs") != std::string::npos) said.push_back(line.substr(0, line.find(" '")));
  EXPECT_EQ(said, (std::vector<std::string>{"[Warning] PlayerPrefs: store",
                                             "[Error] PlayerPrefs: progress could not be saved to"}))
      << r.err;
  EXPECT_NE(r.err.find("cannot be written (the file is read-only); progress made in this run will not be saved"),
            std::string::npos);
  EXPECT_EQ(ReadFile(store), before);
}

// The stand-in for the phone's notifications keeps what the quit scheduled in the data folder: the
// daily reminders at 19:00 (today's only before 19:00), and the next run's quit schedules them afresh
// in place of the first run's.
TEST_F(GameStart, AQuitLeavesTheRemindersScheduledInTheDataFolder) {
  auto reminders = [&] {
    std::istringstream lines(ReadFile(data / "notifications.txt"));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
      if (line.find("\tchannel_gleamwhirl_id\tGleamwhirl\t") != std::string::npos) found.push_back(line);
    return found;
  };
  ASSERT_EQ(Play().code, 0);
  const std::vector<std::string> first = reminders();
  EXPECT_GE(first.size(), 30u);
  EXPECT_LE(first.size(), 31u);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("0\t", 0), 0u) << first.front();
  ASSERT_EQ(Play().code, 0);
  EXPECT_GE(reminders().size(), 30u);
  EXPECT_LE(reminders().size(), 31u);
}

TEST_F(GameStart, WithoutAUsableHomeTheGameSaysWhereTheDataGoesOrAsksForADataDir) {
  const fs::path home = root / "home";
  fs::create_directories(home);
  // A relative XDG_DATA_HOME is ignored, and the game says where the data goes instead.
  Outcome relative = Start({{"--headless", "--frames", "2"}, {{"XDG_DATA_HOME", "relative"}, {"HOME", home.string()}}});
  EXPECT_EQ(relative.code, 0);
  EXPECT_NE(relative.err.find("[Warning] XDG_DATA_HOME ('relative') is not an absolute path and is ignored; player "
                              "data goes to '" + home.string() + "/.local/share/gleamwhirl'"),
            std::string::npos)
      << relative.err;
  EXPECT_TRUE(fs::is_regular_file(home / ".local/share/gleamwhirl/prefs.sqlite"));

  if (::geteuid() != 0) GTEST_SKIP() << "needs an account without a home: run as root to drop to nobody";
  Outcome none = Start({{"--headless", "--frames", "2"}, {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}}, true});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("start the game with --data-dir DIR"), std::string::npos) << none.err;
}

// The analytics stand-in's file after two short plays: the first run ends (the window closed, as it
// were) while the first level is timed, so the second run's first stage start reports it.
TEST_F(GameStart, AShortPlayLeavesTheLevelsStageInTheEventFile) {
  // Each line's event name followed by its parameter values, e.g. "clearinfo -1 0.9 Level_1 -1".
  auto events = [this] {
    std::vector<std::string> out;
    std::istringstream lines(ReadFile(data / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const std::string name = "\"name\":\"", value = "\"value\":\"";
      const size_t at = line.find(name) + name.size();
      std::string event = line.substr(at, line.find('"', at) - at);
      for (size_t v = line.find(value); v != std::string::npos; v = line.find(value, v + 1)) {
        const size_t from = v + value.size();
        event += " " + line.substr(from, line.find('"', from) - from);
      }
      out.push_back(event);
    }
    return out;
  };
  Launch outside;
  outside.env = {{"LC_ALL", "en_US.UTF-8"}};
  ASSERT_EQ(Play(60, outside).code, 0);
  ASSERT_EQ(Play(60, outside).code, 0);
  const std::vector<std::string> sent = events();
  ASSERT_EQ(sent.size(), 3u) << ReadFile(data / "analytics.jsonl");
  EXPECT_TRUE(sent[0].starts_with("BootTime ")) << sent[0];
  EXPECT_TRUE(sent[1].starts_with("clearinfo -1 0.9")) << sent[1];
  EXPECT_TRUE(sent[1].ends_with(" Level_1 -1")) << sent[1];
  EXPECT_TRUE(sent[2].starts_with("BootTime ")) << sent[2];

  // Inside the EU the notice comes up, and nothing is collected while it waits for the player.
  fs::remove_all(data);
  Launch inside;
  inside.env = {{"LC_ALL", "de_DE.UTF-8"}};
  ASSERT_EQ(Play(60, inside).code, 0);
  ASSERT_EQ(Play(60, inside).code, 0);
  EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
}

}  // namespace
}  // namespace app
