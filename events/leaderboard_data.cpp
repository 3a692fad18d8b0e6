#include "events/leaderboard_data.h"

#include "engine/engine.h"

namespace {
const bool resetHooked = (engine::Engine::AddResetHook([] { LeaderboardData::ResetForTests(); }), true);
}  // namespace

void LeaderboardData::ResetForTests() {
  (void)resetHooked;
  UserInfoCurrent = {};
  IsWorldTab = true;
  UserInfos.clear();
}
