/*
 * Each override writes one fixed log line and ignores its arguments, so a call made here changes
 * neither the entries nor the device's schedule.
 */
#include "events/alarm_dummy.h"

#include "platform/debugger.h"

namespace Hollyfen {

void AlarmDummy::Register(int, const std::string&, const std::string&, engine::DateTime, bool) {
  Debugger::Log("Hollyfen.Alarm - Register");
}

void AlarmDummy::Unregister(const std::vector<AlarmEntry>&, int) { Debugger::Log("Hollyfen.Alarm - Unregister"); }

void AlarmDummy::AllUnregister(const std::vector<AlarmEntry>&) { Debugger::Log("Hollyfen.Alarm - AllUnregister"); }

}  // namespace Hollyfen
