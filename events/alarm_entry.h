#pragma once
// One scheduled notification as the keyed scheduler keeps it (Alarm::Entry), stored as a JSON object
// {"index", "title", "msg", "date"} with the fire time written in UTC.

#include <string>

#include "engine/date_time.h"

namespace Hollyfen {

struct AlarmEntry {
  int index = 0;  // unique among the entries; the notification's identifier at the device
  std::string title;
  std::string msg;
  engine::DateTime date;  // fire time, device local time

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Hollyfen.Alarm.Entry");
    d.Field("index", &AlarmEntry::index);
    d.Field("title", &AlarmEntry::title);
    d.Field("msg", &AlarmEntry::msg);
    d.Field("date", &AlarmEntry::date);
  }
  bool operator==(const AlarmEntry&) const = default;
};

}  // namespace Hollyfen
