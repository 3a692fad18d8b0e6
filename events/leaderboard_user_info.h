#pragma once
// One row of a ranking as the leaderboard shows it.

#include <string>

struct LeaderboardUserInfo {
  std::string Sprite;       // the flag of the row's country (a sprite name)
  std::string PlayerId;     // the service's id of the player
  std::string Name;
  int Stat = 0;             // the level shown: the statistic plus 1
  std::string CountryCode;  // two letters
  int Index = 0;            // the rank, 1 for the first
};
