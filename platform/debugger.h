#pragma once
// Logging and assertions for the whole game: information lines only when local logging is on, warnings
// and errors always, and failed assertions as exception-level entries that never stop the caller and
// write nothing while the consent gate is closed.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine {
class Component;
}

namespace Hollyfen::Diagnostics {

class Debugger {
 public:
  static constexpr std::string_view assertPrefix = "[ASSERT]_";

  // The set-up: the default report table from the native bridge and the trace listener's hooks. Runs
  // once, on the first assertion or explicitly from the platform start-up; needs the bridge and the
  // consent gate, never the profile.
  static void Init();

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
  static void SetADID(const std::string& adid);
  // The engine's current stack trace without its first `linesToSkip` lines.
  static std::string BuildStackTrace(int linesToSkip);

  // The multicast log-message hook handed to the engine.
  class Application {
   public:
    using LogCallback = void (*)(const std::string& message, const std::string& stackTrace, engine::LogType type);
    static void RegisterLogCallback(LogCallback handler, bool registerIt);
    static int CallbackCount();
  };

  static void ResetForTests();
};

}  // namespace Hollyfen::Diagnostics

namespace Hollyfen {
using Diagnostics::Debugger;
}
