/*
 * Keeps the installed challenge in one slot that Install, Current and ResetForTests share, and
 * works out the level gate and the week's window without asking it.
 */
#include "screens/challenge_helper.h"

#include "engine/engine.h"
#include "platform/installed_service.h"
#include "scene/director.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

Hollyfen::InstalledService<IWeekdayChallengeEvent>& Slot() {
  static Hollyfen::InstalledService<IWeekdayChallengeEvent> slot;
  return slot;
}

// Registered during static initialisation, so an engine reset also drops the installed challenge.
const bool resetHooked = (engine::Engine::AddResetHook([] { ChallengeHelper::ResetForTests(); }), true);

}  // namespace

void ChallengeHelper::Install(std::unique_ptr<IWeekdayChallengeEvent> challenge) {
  Slot().Install(std::move(challenge));
}

IWeekdayChallengeEvent& ChallengeHelper::Current() { return Slot().Current(); }

bool ChallengeHelper::IsLevelGateOpen() { return Director::GetLastLevelNumber() > openAboveLevel; }

// Saturday 2024/11/09 00:00 plus 3 days and 6 hours gives Tuesday 2024/11/12 06:00.
DateTime ChallengeHelper::GetWeekdaysStartDate(DateTime saturday) { return saturday + TimeSpan(3, 6, 0, 0); }

DateTime ChallengeHelper::GetWeekdaysEndDate(DateTime saturday) { return saturday + TimeSpan(7, 0, 0, 0); }

void ChallengeHelper::ResetForTests() { Slot().Reset(); }
