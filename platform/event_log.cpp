/*
 * Builds log entries and turns them into text; the three-string constructor only adds the current
 * time and delegates to the other.
 */
#include "platform/event_log.h"

#include "engine/time.h"
#include "platform/invariant_text.h"

namespace Hollyfen::Diagnostics {

EventLog::EventLog(std::string c, std::string s, std::string t)
    : EventLog(engine::Time::realtimeSinceStartup(), std::move(c), std::move(s), std::move(t)) {}

EventLog::EventLog(float t, std::string c, std::string s, std::string ty)
    : tick(t), condition(std::move(c)), stacktrace(std::move(s)), type(std::move(ty)) {}

// An empty stacktrace still leaves the line break that follows the condition.
std::string EventLog::ToString() const {
  return InvariantText::Float(tick) + ":" + type + "\r\n" + condition + "\r\n" + stacktrace;
}

}  // namespace Hollyfen::Diagnostics
