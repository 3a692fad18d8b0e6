#pragma once
// The device side of the keyed notification scheduler: what the platform's local-notification service
// is asked to do. One implementation per kind of host (AlarmAndroid, AlarmDummy).

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "events/alarm_entry.h"

namespace Hollyfen {

class AlarmBackend {
 public:
  virtual ~AlarmBackend() = default;
  virtual void Init() = 0;
  // The entry's index is the notification's identifier at the service.
  virtual void Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                        bool isSoundEnabled) = 0;
  virtual void Unregister(const std::vector<AlarmEntry>& entries, int index) = 0;
  virtual void AllUnregister(const std::vector<AlarmEntry>& entries) = 0;
};

}  // namespace Hollyfen
