/*
 * Judges a new entry against the queued ones inside a time window, and trims the queue by the same
 * limit.
 */
#include "platform/filter.h"

namespace Hollyfen::Diagnostics {

bool Filter::IsFiltered(const EventLog& entry, const std::vector<EventLog>& queue, float now) const {
  if (count == 0) return false;
  int n = 0;
  for (const EventLog& e : queue) {
    if (now - e.tick > time) continue;
    if (type == FilterType::Duplicate && !(e == entry)) continue;
    ++n;
  }
  // With count 3, two matching entries in the window let this one pass; a third filters it.
  return n >= count;
}

void Filter::Remove(std::vector<EventLog>& queue, float now) const {
  if (type == FilterType::Duplicate) return;
  // Newest entries sit at the back.
  std::vector<bool> drop(queue.size(), false);
  int kept = 0;
  // With count 2 and three recent entries, walking from the back keeps the newest two and marks
  // the oldest.
  for (size_t i = queue.size(); i-- > 0;) {
    bool recent = now - queue[i].tick <= time;
    if (count == 0) {
      drop[i] = !recent;
    } else if (recent) {
      if (kept < count)
        ++kept;
      else
        drop[i] = true;
    }
  }
  size_t w = 0;
  for (size_t r = 0; r < queue.size(); ++r)
    if (!drop[r]) {
      // The check avoids moving an entry onto itself.
      if (w != r) queue[w] = std::move(queue[r]);
      ++w;
    }
  queue.resize(w);
}

}  // namespace Hollyfen::Diagnostics
