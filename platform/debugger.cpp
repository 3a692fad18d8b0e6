#include "platform/debugger.h"

#include <atomic>

#include "engine/engine.h"
#include "engine/log.h"

namespace Hollyfen::Diagnostics {
namespace {

std::atomic<bool> enableLocalLog{false};

void HookReset() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Engine::AddResetHook([] { Debugger::ResetForTests(); });
}

std::string AssertText(std::string_view message, bool withMessage) {
  std::string text(Debugger::assertPrefix);
  if (withMessage) {
    std::string m(message);
    for (char& c : m)
      if (c == ' ') c = '_';
    text += m;
    text += '\n';
  }
  // Skip this helper and Assert itself so the trace starts at the caller.
  text += Debugger::BuildStackTrace(2);
  return text;
}

}  // namespace

void Debugger::Log(std::string_view message) {
  HookReset();
  if (enableLocalLog) engine::Log::Info(message);
}

void Debugger::LogWarning(std::string_view message) { engine::Log::Warning(message); }

void Debugger::LogError(std::string_view message) { engine::Log::Error(message); }

bool Debugger::Assert(bool condition, std::string_view message) {
  if (condition) return true;
  engine::Log::Write(engine::LogType::Exception, AssertText(message, true));
  return false;
}

bool Debugger::Assert(bool condition) {
  if (condition) return true;
  engine::Log::Write(engine::LogType::Exception, AssertText({}, false));
  return false;
}

bool Debugger::EnableLocalLog() { return enableLocalLog; }

void Debugger::SetEnableLocalLog(bool on) {
  HookReset();
  enableLocalLog = on;
}

std::string Debugger::BuildStackTrace(int linesToSkip) {
  std::string trace = engine::Log::StackTrace(1);  // without this function
  for (int i = 0; i < linesToSkip; ++i) {
    auto nl = trace.find('\n');
    if (nl == std::string::npos) break;
    trace.erase(0, nl + 1);
  }
  return trace;
}

void Debugger::ResetForTests() { enableLocalLog = false; }

}  // namespace Hollyfen::Diagnostics
