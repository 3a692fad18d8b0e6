#pragma once
// The scheduler's backend where no notification is to reach the device: it only logs each call.

#include "events/alarm_backend.h"

namespace Hollyfen {

class AlarmDummy : public AlarmBackend {
 public:
  void Init() override {}
  void Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                bool isSoundEnabled) override;
  void Unregister(const std::vector<AlarmEntry>& entries, int index) override;
  void AllUnregister(const std::vector<AlarmEntry>& entries) override;
};

}  // namespace Hollyfen
