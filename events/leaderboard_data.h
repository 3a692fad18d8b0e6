#pragma once
// What the leaderboard knows during one run, never stored: the player's own row (Name "" until the
// player has registered or signed in during this run), which ranking is shown, and the rows of the
// shown ranking in the order they arrived.

#include <vector>

#include "events/leaderboard_user_info.h"

class LeaderboardData {
 public:
  static LeaderboardUserInfo UserInfoCurrent;
  static bool IsWorldTab;
  static std::vector<LeaderboardUserInfo> UserInfos;

  // Back to the state of a fresh run; Engine::Reset() runs it.
  static void ResetForTests();
};
