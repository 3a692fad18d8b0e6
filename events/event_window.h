#pragma once
// The calendar test both live events share once the level gate has passed: the window includes its start
// and excludes its end, and the very first opening also needs enough of the window left to be worth
// starting; after that first opening (stored under the event's own key) the window alone decides.

#include <string_view>

#include "engine/date_time.h"

class EventWindow {
 public:
  // Whole hours that must be left in the window when the event is opened for the very first time.
  static constexpr int firstOpeningHours = 15;

  // Stores 0 under `firstOpeningKey` (and flushes) on the first opening that passes.
  static bool IsOpen(engine::DateTime start, engine::DateTime end, std::string_view firstOpeningKey);
};
