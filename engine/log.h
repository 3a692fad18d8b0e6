#pragma once
// Thread-safe engine log: typed entries, hooks that observe every entry, and stack traces as text.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
 public:
  using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static void Write(LogType type, std::string_view message);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  static void Exception(std::string_view message) { Write(LogType::Exception, message); }
  // Detail for developers: an ordinary `Log` entry for the hooks, but left out of the console echo
  // unless debug echo is on.
  static void Debug(std::string_view message);

  // Hooks run on the writing thread, outside the log's lock; they may be added and removed from any thread.
  static int AddHook(Hook hook);
  static void RemoveHook(int id);

  // Echo to stderr (on by default; tests and benchmarks may turn it off).
  static void SetEcho(bool echo);
  static bool Echo();
  // Echo debug lines too (off by default).
  static void SetEchoDebug(bool echo);

  // The current call stack, one frame per line joined by "\n", without the innermost `skipFrames` frames.
  static std::string StackTrace(int skipFrames = 0);

  static void ResetForTests();
};

// Collects log entries while alive; tests assert on what was written.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string message;
  };
  explicit LogCapture(bool silence = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> Entries() const;
  std::vector<std::string> Messages(LogType type) const;
  int Count(LogType type) const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogType type, std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  int hookId_;
  bool restoreEcho_;
};

}  // namespace engine
