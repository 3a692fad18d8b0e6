#pragma once
// A rate limit on queued event logs: either at most `count` equal entries (Duplicate) or at most `count`
// entries of any kind (Duration) within the last `time` seconds. A count of 0 never filters.

#include <vector>

#include "platform/event_log.h"

namespace Hollyfen::Diagnostics {

enum class FilterType { Duration = 0, Duplicate = 1 };

class Filter {
 public:
  constexpr Filter(FilterType t, float seconds, int n) : type(t), time(seconds), count(n) {}

  FilterType type;
  float time;
  int count;

  bool IsFiltered(const EventLog& entry, const std::vector<EventLog>& queue, float now) const;
  // Drops what this filter no longer lets stay; a Duplicate filter drops nothing.
  void Remove(std::vector<EventLog>& queue, float now) const;
};

}  // namespace Hollyfen::Diagnostics
