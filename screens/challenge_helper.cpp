#include "screens/challenge_helper.h"

#include "engine/engine.h"
#include "scene/director.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

struct State {
  std::unique_ptr<IWeekdayChallengeEvent> installed;
  IWeekdayChallengeEvent closed;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { ChallengeHelper::ResetForTests(); }), true);

}  // namespace

void ChallengeHelper::Install(std::unique_ptr<IWeekdayChallengeEvent> challenge) {
  S().installed = std::move(challenge);
}

IWeekdayChallengeEvent& ChallengeHelper::Current() { return S().installed ? *S().installed : S().closed; }

bool ChallengeHelper::IsLevelGateOpen() { return Director::GetLastLevelNumber() > openAboveLevel; }

DateTime ChallengeHelper::GetWeekdaysStartDate(DateTime saturday) { return saturday + TimeSpan(3, 6, 0, 0); }

DateTime ChallengeHelper::GetWeekdaysEndDate(DateTime saturday) { return saturday + TimeSpan(7, 0, 0, 0); }

void ChallengeHelper::ResetForTests() { S().installed.reset(); }
