#pragma once
// One error, exception or assertion as the trace listener keeps it: when it happened (real seconds since
// start), what was logged, where, and of which kind.

#include <string>

namespace Hollyfen::Diagnostics {

class EventLog {
 public:
  EventLog() = default;
  // Stamped with the current real time since start.
  EventLog(std::string condition, std::string stacktrace, std::string type);
  EventLog(float tick, std::string condition, std::string stacktrace, std::string type);

  float tick = 0;
  std::string condition;
  std::string stacktrace;
  std::string type;

  // Equal when the three texts are equal; the time does not count.
  bool operator==(const EventLog& o) const {
    return condition == o.condition && stacktrace == o.stacktrace && type == o.type;
  }
  // "{tick}:{type}\r\n{condition}\r\n{stacktrace}"
  std::string ToString() const;
};

}  // namespace Hollyfen::Diagnostics
