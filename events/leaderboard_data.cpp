/*
 * Holds the leaderboard's shared state and hooks its reset into the engine during static
 * initialisation.
 */
#include "events/leaderboard_data.h"

#include "engine/engine.h"

LeaderboardUserInfo LeaderboardData::UserInfoCurrent;
bool LeaderboardData::IsWorldTab = true;
std::vector<LeaderboardUserInfo> LeaderboardData::UserInfos;

namespace {
// The comma operator makes the value true once the hook is added.
const bool resetHooked = (engine::Engine::AddResetHook([] { LeaderboardData::ResetForTests(); }), true);
}  // namespace

void LeaderboardData::ResetForTests() {
  (void)resetHooked;
  UserInfoCurrent = {};
  IsWorldTab = true;
  UserInfos.clear();
}
