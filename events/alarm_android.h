#pragma once
// The scheduler's backend over the device's local-notification service (on this build the stand-in in
// sdk/): asks for the notification permission when it is not granted, registers the game's one
// channel, and schedules and cancels notifications by their entry index.

#include <string_view>

#include "events/alarm_backend.h"

namespace Hollyfen {

class AlarmAndroid : public AlarmBackend {
 public:
  static constexpr std::string_view channelId = "channel_gleamwhirl_id";
  static constexpr std::string_view channelName = "Default Channel";
  static constexpr std::string_view channelDescription = "Generic notifications";
  static constexpr int channelImportance = 3;

  void Init() override;
  void Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                bool isSoundEnabled) override;
  void Unregister(const std::vector<AlarmEntry>& entries, int index) override;
  void AllUnregister(const std::vector<AlarmEntry>& entries) override;
};

}  // namespace Hollyfen
