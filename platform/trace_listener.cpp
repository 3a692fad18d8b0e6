/*
 * Gathers errors into Report values and hands each one to a single replaceable sink. Init fills
 * the default table and, when the consent gate is open, puts HandleLog on the log callback and
 * OnTerminate on the process's terminate path; both routes end in ReportStep. Separately, the
 * filter functions decide which EventLog entries enter the queue and which leave it. Table, queue,
 * sink and hook flag live in one State, which ResetForTests empties.
 */
#include "platform/trace_listener.h"

#include <atomic>
#include <mutex>
#include <typeinfo>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/platform.h"

namespace Hollyfen::Diagnostics {
namespace {

// An engaged defaultTable doubles as the sign that Init has already run.
struct State {
  std::mutex mutex;
  std::optional<TraceListener::Table> defaultTable;
  std::vector<EventLog> queueMsg;
  std::function<void(const TraceListener::Report&)> sink;
  bool hooked = false;
  std::terminate_handler previousTerminate = nullptr;
};

// Built on first use, so static initialisers elsewhere can call in before this file's own globals
// exist.
State& S() {
  static State s;
  return s;
}

std::atomic<bool> localLog{false};

// The sink is copied under the lock and called after it is released: a sink that calls
// SetReportSink would otherwise block on the mutex its own thread holds.
void ReportStep(const TraceListener::Report& report) {
  std::function<void(const TraceListener::Report&)> sink;
  {
    std::lock_guard lock(S().mutex);
    sink = S().sink;
  }
  if (sink) sink(report);
}

// Reports first, then gives way to the handler that was installed before. A terminate handler must
// not return, so abort covers a null previous handler and one that comes back.
void OnTerminate() {
  TraceListener::HandleUnhandledException(std::current_exception());
  std::terminate_handler previous;
  {
    std::lock_guard lock(S().mutex);
    previous = S().previousTerminate;
  }
  if (previous) previous();
  std::abort();
}

// The result is a view into the argument, so the text must outlive it. For " a b " the first kept
// index is 1 and the last 3, giving substr(1, 3), "a b"; all blanks give an empty view.
std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

const bool resetHooked = (engine::Engine::AddResetHook([] { TraceListener::ResetForTests(); }), true);

}  // namespace

void TraceListener::Init(const Table& parameters) {
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A repeated call ends here, so the gate's state at the first call decides about the hooks for
    // the whole run.
    if (s.defaultTable) return;
    Table table;
    table["startup"] = engine::WallClock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff");
    table["session"] = engine::Random::NewGuid();
    // Given entries come last and win: a parameter named "startup" replaces the time stamp.
    for (const auto& [k, v] : parameters) table[k] = v;
    s.defaultTable = std::move(table);
  }
  if (Platform::IsConsentGateClosed()) return;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Installing twice would make OnTerminate its own previous handler, and it would then call
    // itself without end.
    if (s.hooked) return;
    s.hooked = true;
    s.previousTerminate = std::set_terminate(OnTerminate);
  }
  Debugger::Application::RegisterLogCallback(&TraceListener::HandleLog, true);
}

// Before Init there is no table; the entry is then dropped with an error line and not kept for
// later.
void TraceListener::AddDefaultTable(const std::string& key, const std::string& value) {
  {
    std::lock_guard lock(S().mutex);
    if (S().defaultTable) {
      (*S().defaultTable)[key] = value;
      return;
    }
  }
  engine::Log::Error("AddDefaultTable defaultTable is null : " + key + "/" + value);
}

// Returns a copy, so a caller's edits don't reach the stored table; none before Init.
std::optional<TraceListener::Table> TraceListener::DefaultTable() {
  std::lock_guard lock(S().mutex);
  return S().defaultTable;
}

bool TraceListener::HooksInstalled() {
  std::lock_guard lock(S().mutex);
  return S().hooked;
}

// One refusing filter is enough to reject the entry. The clock is read once, so every filter
// judges the same moment.
bool TraceListener::FilterPolicyAdd(const EventLog& entry) {
  float now = engine::Time::realtimeSinceStartup();
  auto& queue = S().queueMsg;
  for (const Filter& f : filters)
    if (f.IsFiltered(entry, queue, now)) return false;
  queue.push_back(entry);
  return true;
}

void TraceListener::FilterPolicyRemove() {
  float now = engine::Time::realtimeSinceStartup();
  for (const Filter& f : filters) f.Remove(S().queueMsg, now);
}

// The live queue, not a copy: FilterPolicyAdd may reallocate it, so don't hold iterators across
// that call.
const std::vector<EventLog>& TraceListener::QueueMsg() { return S().queueMsg; }

// With ":" as separator, "a: b:c" gives "a" and "b:c". An empty separator counts as not found,
// since find would match it at 0 and leave the first part empty.
std::pair<std::string, std::string> TraceListener::GetMessageParts(std::string_view message,
                                                                   std::string_view separator) {
  auto at = separator.empty() ? std::string_view::npos : message.find(separator);
  if (at == std::string_view::npos) return {"Exception", std::string(message)};
  return {std::string(Trim(message.substr(0, at))), std::string(Trim(message.substr(at + separator.size())))};
}

void TraceListener::HandleLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
  if (type == engine::LogType::Warning || type == engine::LogType::Log) return;
  Report r;
  r.stackTrace = stackTrace.empty() ? engine::Log::StackTrace(1) : stackTrace;
  r.message = message;
  switch (type) {
    case engine::LogType::Error: r.kind = "error"; break;
    case engine::LogType::Assert: r.kind = "assert"; break;
    default: r.kind = "exception"; break;
  }
  // A failed assertion arrives as an exception entry carrying the prefix; the report keeps only
  // the text after it.
  if (type == engine::LogType::Exception)
    if (auto at = message.find(Debugger::assertPrefix); at != std::string::npos) {
      r.kind = "assert";
      r.message = message.substr(at + Debugger::assertPrefix.size());
    }
  ReportStep(r);
}

void TraceListener::HandleUnhandledException(std::exception_ptr error) {
  if (!error) {
    engine::Log::Info("Debuger: Failed to resolve exception");
    return;
  }
  // Rethrowing is how an exception_ptr's type can be examined; the closing catch-all keeps
  // everything else from escaping into the terminate path.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    // Only the plain base type is reported, as the hook always did.
    if (typeid(ex) == typeid(std::exception)) ReportStep({"exception", ex.what(), engine::Log::StackTrace(1)});
  } catch (...) {
  }
}

void TraceListener::SetReportSink(std::function<void(const Report&)> sink) {
  std::lock_guard lock(S().mutex);
  S().sink = std::move(sink);
}

bool TraceListener::enableLocalLog() { return localLog.load(std::memory_order_relaxed); }
void TraceListener::SetEnableLocalLog(bool on) { localLog.store(on, std::memory_order_relaxed); }

void TraceListener::ResetForTests() {
  bool hooked;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Remembered because the flag is cleared here while the callback is removed only after the
    // lock is released.
    hooked = s.hooked;
    if (hooked) std::set_terminate(s.previousTerminate);
    s.hooked = false;
    s.previousTerminate = nullptr;
    s.defaultTable.reset();
    s.queueMsg.clear();
    s.sink = nullptr;
  }
  if (hooked) Debugger::Application::RegisterLogCallback(&TraceListener::HandleLog, false);
  localLog = false;
}

}  // namespace Hollyfen::Diagnostics
