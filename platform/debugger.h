#pragma once
// Logging and assertions for the whole game: information lines only when local logging is on, warnings
// and errors always, and failed assertions as exception-level entries that never stop the caller.

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace Hollyfen::Diagnostics {

class Debugger {
 public:
  static constexpr std::string_view assertPrefix = "[ASSERT]_";

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // Returns the condition, so a caller whose next step needs it can return early:
  //   if (!Debugger::Assert(item != nullptr, "item is null")) return;
  static bool Assert(bool condition, std::string_view message);
  static bool Assert(bool condition);
  static void AssertInspector(const engine::Component*) {}

  static bool EnableLocalLog();
  static void SetEnableLocalLog(bool on);
  // The engine's current stack trace without its first `linesToSkip` lines.
  static std::string BuildStackTrace(int linesToSkip);

  static void ResetForTests();
};

}  // namespace Hollyfen::Diagnostics

namespace Hollyfen {
using Diagnostics::Debugger;
}
