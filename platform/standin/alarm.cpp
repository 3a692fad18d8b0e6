/*
 * Counts Init calls in one file-level integer, which an engine reset hook sets back to 0.
 */
#include "platform/standin/alarm.h"

#include "engine/engine.h"

namespace Hollyfen {
namespace {

int initCount = 0;
const bool resetHooked = (engine::Engine::AddResetHook([] { Alarm::ResetForTests(); }), true);

}  // namespace

void Alarm::Init() { ++initCount; }
int Alarm::InitCount() { return initCount; }
void Alarm::ResetForTests() { initCount = 0; }

}  // namespace Hollyfen
