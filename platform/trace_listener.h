#pragma once
// Turns errors, exceptions and failed assertions into non-fatal reports: holds the default report fields,
// hooks the engine log and the process's unhandled-exception path (only while the consent gate is open),
// and offers rate filters. No crash-report service is attached, so the report step sends nothing; a
// sink can watch what it would send.

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "platform/event_log.h"
#include "platform/filter.h"

namespace Hollyfen::Diagnostics {

class TraceListener {
 public:
  static constexpr std::string_view KEY_LAST_EventLog = "debuger_EventLog";
  static constexpr std::array<Filter, 6> filters = {
      Filter{FilterType::Duplicate, 5, 2},   Filter{FilterType::Duration, 5, 5},
      Filter{FilterType::Duration, 20, 10},  Filter{FilterType::Duration, 80, 15},
      Filter{FilterType::Duration, 320, 20}, Filter{FilterType::Duration, 320, 0}};

  using Table = std::map<std::string, std::string>;

  // What the report step would send.
  struct Report {
    std::string kind;  // "error", "assert" or "exception"
    std::string message;
    std::string stackTrace;
    bool operator==(const Report&) const = default;
  };

  // Once per run: the default table ("startup", "session", then the given entries) and, only while the
  // consent gate is open, the log and unhandled-exception hooks.
  static void Init(const Table& parameters);
  static void AddDefaultTable(const std::string& key, const std::string& value);
  static std::optional<Table> DefaultTable();
  static bool HooksInstalled();

  static bool FilterPolicyAdd(const EventLog& entry);
  static void FilterPolicyRemove();
  static const std::vector<EventLog>& QueueMsg();

  // Splits at the first separator into two trimmed parts; "Exception" and the whole text without one.
  static std::pair<std::string, std::string> GetMessageParts(std::string_view message, std::string_view separator);

  // The engine log hook's handler and the unhandled-exception handler.
  static void HandleLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
  static void HandleUnhandledException(std::exception_ptr error);

  static void SetReportSink(std::function<void(const Report&)> sink);

  static bool enableLocalLog();
  static void SetEnableLocalLog(bool on);

  static void ResetForTests();
};

}  // namespace Hollyfen::Diagnostics
