#pragma once
// The game's five requests to the leaderboard service, each built from what the game knows and passed
// to the service client with the two callbacks given (a missing callback is none). The client answers
// on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/leaderboard_models.h"

class Playfab {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const sdk::LeaderboardError&)>;

  // The five-character id of the game at the service; the leaderboard settings can name another.
  static constexpr std::string_view kDefaultTitleId = "GW7A2";
  // Rows per page, and the rank ceiling of the player's own row.
  static constexpr int MaxResultsCount = 100;

  static std::string TitleId();

  // A login with the stored custom id, creating the account when there is none.
  static void Login(Done callbackResult, Failed callbackError);
  static void UpdateDisplayName(const std::string& displayName, Done callbackResult, Failed callbackError);
  static void UpdateScore(int score, const std::string& nameTable, Done callbackResult, Failed callbackError);
  static void GetPlayerProfile(std::function<void(const sdk::GetPlayerProfileResult&)> callbackResult,
                               Failed callbackError);
  static void GetLeaderboard(const std::string& nameTable, int startPosition,
                             std::function<void(const sdk::GetLeaderboardResult&)> callbackResult,
                             Failed callbackError);
};
