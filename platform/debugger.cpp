/*
 * Passes log lines to the engine's log, turns failed assertions into exception-level entries with
 * a stack trace, and fans the engine's log messages out to registered callbacks. The trace
 * listener is set up once, through an atomic state, on the first use that needs it. Callbacks
 * share one mutex and one engine hook, which exists only while the list has entries.
 */
#include "platform/debugger.h"

#include <algorithm>
#include <atomic>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/native_interface.h"
#include "platform/platform.h"
#include "platform/trace_listener.h"
#include "sdk/device.h"

namespace Hollyfen::Diagnostics {
namespace {

// The middle state lets a use from inside the running set-up pass straight through.
enum SetUp { kNotSet = 0, kSettingUp = 1, kSet = 2 };
std::atomic<int> setUp{kNotSet};

// The mutex guards both the list and engineHook, where 0 means that no hook is installed.
struct Callbacks {
  std::mutex mutex;
  std::vector<Debugger::Application::LogCallback> list;
  int engineHook = 0;
};

// Built on first call, so it is ready even for a registration during static initialisation.
Callbacks& C() {
  static Callbacks c;
  return c;
}

// Only the thread that wins the state change runs the set-up; a use while it runs (from inside it or
// from another thread) goes on without it instead of recursing.
void EnsureSetUp() {
  int expected = kNotSet;
  // A failed exchange means the set-up is running or done, and in both cases there is nothing to
  // do here.
  if (!setUp.compare_exchange_strong(expected, kSettingUp)) return;
  TraceListener::Table table{
      {"app_id", NativeInterface::GetBundleIdentifier()},
      {"app_ver", NativeInterface::GetBundleVersion()},
      {"store_type", "GoogleStore"},
      {"device_model", sdk::Device::Model()},
  };
  TraceListener::Init(table);
  setUp = kSet;
}

// "bad index 3" becomes "[ASSERT]_bad_index_3" and a line break, then the trace. Without a message
// the trace follows the prefix directly, on the same line.
[[gnu::noinline]] std::string AssertText(std::string_view message, bool withMessage) {
  std::string text(Debugger::assertPrefix);
  if (withMessage) {
    std::string m(message);
    std::replace(m.begin(), m.end(), ' ', '_');
    text += m;
    text += '\n';
  }
  // Skip this helper and Assert itself so the trace starts at the caller.
  text += Debugger::BuildStackTrace(2);
  return text;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Debugger::ResetForTests(); }), true);

}  // namespace

void Debugger::Init() { EnsureSetUp(); }

void Debugger::Log(std::string_view message) {
  if (TraceListener::enableLocalLog()) engine::Log::Info(message);
}

void Debugger::LogWarning(std::string_view message) { engine::Log::Warning(message); }

void Debugger::LogError(std::string_view message) { engine::Log::Error(message); }

// Neither Assert nor its text helper is inlined, so the trace always starts at the caller.
[[gnu::noinline]] bool Debugger::Assert(bool condition, std::string_view message) {
  if (condition) return true;
  // Reached only when the condition fails, so a passing assertion never triggers the set-up.
  EnsureSetUp();
  // Still returns false with the gate closed, so a caller's early return works whether or not
  // anything is written.
  if (Platform::IsConsentGateClosed()) return false;
  engine::Log::Write(engine::LogType::Exception, AssertText(message, true));
  return false;
}

// Repeats the steps instead of calling the other overload: a further frame would upset the fixed
// two that AssertText skips.
[[gnu::noinline]] bool Debugger::Assert(bool condition) {
  if (condition) return true;
  EnsureSetUp();
  if (Platform::IsConsentGateClosed()) return false;
  engine::Log::Write(engine::LogType::Exception, AssertText({}, false));
  return false;
}

bool Debugger::EnableLocalLog() { return TraceListener::enableLocalLog(); }

void Debugger::SetEnableLocalLog(bool on) { TraceListener::SetEnableLocalLog(on); }

void Debugger::SetADID(const std::string& adid) {
  // The default table must exist before an entry can be added to it.
  EnsureSetUp();
  TraceListener::AddDefaultTable("adid", adid);
}

[[gnu::noinline]] std::string Debugger::BuildStackTrace(int linesToSkip) {
  std::string trace = engine::Log::StackTrace(1);  // without this function
  for (int i = 0; i < linesToSkip; ++i) {
    auto nl = trace.find('\n');
    // When fewer breaks are left than lines to skip, the last line stays.
    if (nl == std::string::npos) break;
    trace.erase(0, nl + 1);
  }
  return trace;
}

void Debugger::Application::RegisterLogCallback(LogCallback handler, bool registerIt) {
  if (!handler) {
    engine::Log::Error(
        std::string("Hollyfen.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : ") +
        (registerIt ? "True" : "False"));
    return;
  }
  Callbacks& c = C();
  std::lock_guard lock(c.mutex);
  // A handler added twice is listed and called twice, and each removal takes out one entry.
  // Removing an unknown handler changes nothing.
  if (registerIt)
    c.list.push_back(handler);
  else if (auto it = std::find(c.list.begin(), c.list.end(), handler); it != c.list.end())
    c.list.erase(it);
  // One engine hook serves the whole multicast list.
  if (!c.list.empty() && c.engineHook == 0) {
    c.engineHook = engine::Log::AddHook([](const std::string& m, const std::string& s, engine::LogType t) {
      std::vector<LogCallback> list;
      {
        // The list is copied under the lock and called after its release, because the mutex is not
        // recursive: a handler that registers or removes a callback would otherwise block itself.
        std::lock_guard lock(C().mutex);
        list = C().list;
      }
      for (LogCallback cb : list) cb(m, s, t);
    });
  } else if (c.list.empty() && c.engineHook != 0) {
    engine::Log::RemoveHook(c.engineHook);
    c.engineHook = 0;
  }
}

int Debugger::Application::CallbackCount() {
  std::lock_guard lock(C().mutex);
  return static_cast<int>(C().list.size());
}

void Debugger::ResetForTests() {
  TraceListener::ResetForTests();
  {
    Callbacks& c = C();
    std::lock_guard lock(c.mutex);
    c.list.clear();
    if (c.engineHook != 0) engine::Log::RemoveHook(c.engineHook);
    c.engineHook = 0;
  }
  // Back to the first state, so the next use runs the set-up again.
  setUp = kNotSet;
}

}  // namespace Hollyfen::Diagnostics
