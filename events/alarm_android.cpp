/*
 * Passes the scheduler's requests to the device's notification service and logs the outcomes that
 * need attention. Init has to come before Register, because each notification names the channel
 * that Init registers. The entry index serves as the service's identifier, so a cancel needs
 * nothing else.
 */
#include "events/alarm_android.h"

#include "platform/debugger.h"
#include "sdk/local_notifications.h"

using sdk::LocalNotifications;

namespace Hollyfen {
namespace {

// The service's refusals are the player's to know about in the log; nothing is pretended.
void Report(LocalNotifications::Outcome outcome, const std::string& what) {
  // Refused permission is only a warning, while an unknown channel is logged as an error.
  switch (outcome) {
    case LocalNotifications::Outcome::Done: return;
    case LocalNotifications::Outcome::NotPermitted:
      Debugger::LogWarning("Hollyfen.Alarm - " + what + " : notifications are not permitted");
      return;
    case LocalNotifications::Outcome::UnknownChannel:
      Debugger::LogError("Hollyfen.Alarm - " + what + " : the channel " + std::string(AlarmAndroid::channelId) +
                         " is not registered");
      return;
    case LocalNotifications::Outcome::WriteFailed:
      return;  // the device has said it, once for the whole rebuild
  }
}

}  // namespace

void AlarmAndroid::Init() {
  // The channel is registered whatever comes of the request; a missing permission shows up later
  // as an outcome of scheduling.
  if (!LocalNotifications::HasPermission()) LocalNotifications::RequestPermission();
  LocalNotifications::RegisterChannel({std::string(channelId), std::string(channelName),
                                       std::string(channelDescription), channelImportance});
}

void AlarmAndroid::Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                            bool) {
  Report(LocalNotifications::Schedule({index, std::string(channelId), title, message, date}),
         "Register " + std::to_string(index));
}

// The entry list is part of the shared interface; here the index alone picks the notification.
void AlarmAndroid::Unregister(const std::vector<AlarmEntry>&, int index) {
  Report(LocalNotifications::Cancel(index), "Unregister " + std::to_string(index));
}

void AlarmAndroid::AllUnregister(const std::vector<AlarmEntry>&) {
  Report(LocalNotifications::CancelAll(), "AllUnregister");
}

}  // namespace Hollyfen
