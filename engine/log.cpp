/*
 * Sends log entries to the console, when echo is on, and to registered hooks. Write and Debug end
 * in WriteEntry, which prints under one mutex, takes the current hook list under another and runs
 * the hooks with neither held. AddHook and RemoveHook swap in a new list rather than change the
 * old one, so a list being walked stays valid. LogCapture is such a hook, storing entries under
 * its own mutex.
 */
#include "engine/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

struct HookEntry {
  int id;
  Log::Hook hook;
};

// Built on first use, so code that logs or adds hooks during static initialization finds a ready
// mutex; Hooks works the same way.
std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}
// Copy-on-write list so writers never hold the lock while a hook runs.
std::shared_ptr<const std::vector<HookEntry>>& Hooks() {
  static std::shared_ptr<const std::vector<HookEntry>> hooks = std::make_shared<std::vector<HookEntry>>();
  return hooks;
}
std::atomic<int> nextHookId{1};
std::atomic<bool> echo{true};
std::atomic<bool> echoDebug{false};
std::mutex echoMutex;

std::string Demangle(const char* symbol) {
  // backtrace_symbols gives "binary(mangled+0x12) [0xaddr]".
  std::string line(symbol);
  auto open = line.find('(');
  auto plus = line.find('+', open == std::string::npos ? 0 : open);
  // A frame without a symbol name, such as "app(+0x12) [0x1]", has its plus right after the
  // parenthesis and is returned unchanged.
  if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
  std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to go back through free. A plain C
  // name such as "main" fails here and keeps the raw line.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                   std::free);
  if (status != 0 || !demangled) return line;
  // The binary's name is dropped and the tail kept: "app(_Z3foov+0x12) [0x1]" becomes "foo()+0x12)
  // [0x1]".
  return std::string(demangled.get()) + line.substr(plus);
}

void WriteEntry(LogType type, std::string_view message, std::string_view stackTrace, bool debug) {
  // A string_view need not end in a null, which the %s below relies on.
  std::string msg(message);
  std::string trace(stackTrace);
  // Debug entries need both switches to be printed, but the hooks receive them either way.
  if (echo.load(std::memory_order_relaxed) && (!debug || echoDebug.load(std::memory_order_relaxed))) {
    std::lock_guard lock(echoMutex);
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    if (type == LogType::Log)
      std::fprintf(out, "%s\n", msg.c_str());
    else
      std::fprintf(out, "[%s] %s\n", LogTypeName(type), msg.c_str());
    std::fflush(out);
  }
  std::shared_ptr<const std::vector<HookEntry>> hooks;
  {
    // Held only to copy the pointer, so a hook may itself log or change the hooks without
    // deadlock. A hook removed meanwhile can still get this entry.
    std::lock_guard lock(HookMutex());
    hooks = Hooks();
  }
  for (const auto& h : *hooks) h.hook(msg, trace, type);
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message) { WriteEntry(type, message, {}, false); }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  WriteEntry(type, message, stackTrace, false);
}

void Log::Debug(std::string_view message) { WriteEntry(LogType::Log, message, {}, true); }

int Log::AddHook(Hook hook) {
  int id = nextHookId++;
  std::lock_guard lock(HookMutex());
  // Copied and swapped under the same lock, or two writers at once could lose one of their
  // changes.
  auto copy = std::make_shared<std::vector<HookEntry>>(*Hooks());
  copy->push_back({id, std::move(hook)});
  Hooks() = std::move(copy);
  return id;
}

void Log::RemoveHook(int id) {
  std::lock_guard lock(HookMutex());
  auto copy = std::make_shared<std::vector<HookEntry>>(*Hooks());
  std::erase_if(*copy, [id](const HookEntry& e) { return e.id == id; });
  Hooks() = std::move(copy);
}

void Log::SetEcho(bool on) { echo = on; }
bool Log::Echo() { return echo; }
void Log::SetEchoDebug(bool on) { echoDebug = on; }

// Must not be inlined: the return address read below has to be the one into our direct caller.
[[gnu::noinline]] std::string Log::StackTrace(int skipFrames) {
  void* frames[64];
  int n = backtrace(frames, 64);
  // The strings lie in the same malloc block as the array, so one free releases them all.
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  // Start at our caller's frame, found by its return address: tools such as the sanitizers put frames
  // of their own in front.
  void* caller = __builtin_return_address(0);
  // Used when no early frame matches the caller; it skips frame 0, normally this function itself.
  int start = 1;
  for (int i = 0; i < n && i < 8; ++i)
    if (frames[i] == caller) {
      start = i;
      break;
    }
  std::string out;
  // A negative skip counts as 0. With start 2 and skip 1 the first line is frame 3, and skipping
  // past n gives an empty string.
  for (int i = start + (skipFrames > 0 ? skipFrames : 0); i < n; ++i) {
    if (!out.empty()) out += '\n';
    out += symbols ? Demangle(symbols.get()[i]) : std::string("?");
  }
  return out;
}

void Log::ResetForTests() {
  echoDebug = false;
  std::lock_guard lock(HookMutex());
  Hooks() = std::make_shared<std::vector<HookEntry>>();
}

// The old echo setting is saved before it is silenced, so the destructor can put it back.
LogCapture::LogCapture(bool silence) : restoreEcho_(Log::Echo()) {
  if (silence) Log::SetEcho(false);
  // The hook keeps a pointer to this object, so the capture must stay at its address until the
  // destructor removes the hook.
  hookId_ = Log::AddHook([this](const std::string& m, const std::string&, LogType t) {
    std::lock_guard lock(mutex_);
    entries_.push_back({t, m});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveHook(hookId_);
  Log::SetEcho(restoreEcho_);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
  // Returns a copy, which the caller can read while other threads go on logging.
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.type == type) out.push_back(e.message);
  return out;
}

int LogCapture::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& e : entries_) n += e.type == type;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  // An empty fragment matches every message, so the result then says whether anything was
  // captured.
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
