/*
 * Counts schedule rebuilds in one file-level integer, which keeps growing until the engine's reset
 * hook sets it to 0.
 */
#include "platform/standin/fernly_pop_alarm.h"

#include "engine/engine.h"

namespace {

int registerCount = 0;
const bool resetHooked = (engine::Engine::AddResetHook([] { FernlyPopAlarm::ResetForTests(); }), true);

}  // namespace

void FernlyPopAlarm::RegisterAlarm() { ++registerCount; }
int FernlyPopAlarm::RegisterCount() { return registerCount; }
void FernlyPopAlarm::ResetForTests() { registerCount = 0; }
