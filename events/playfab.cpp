/*
 * Turns the game's calls into requests for the service client, keeping no state of its own. Each
 * call fills one request and hands it over with its callbacks. Login, rename and score replies are
 * cut down to a bare signal by Plain, while profile and leaderboard replies reach the caller
 * whole.
 */
#include "events/playfab.h"

#include "events/data_ldb.h"
#include "sdk/leaderboard_client.h"

using sdk::LeaderboardClient;

namespace {

// The client's callbacks from the game's plain ones.
template <class Result>
LeaderboardClient::ResultCallback<Result> Plain(Playfab::Done done) {
  // A missing callback stays null, because a lambda around an empty std::function would throw
  // std::bad_function_call when the reply came.
  if (!done) return nullptr;
  return [done = std::move(done)](const Result&) { done(); };
}

}  // namespace

std::string Playfab::TitleId() {
  // An id from the settings wins; the built-in one only fills an empty setting.
  const std::string& set = LeaderboardClient::Settings().titleId;
  return set.empty() ? std::string(kDefaultTitleId) : set;
}

void Playfab::Login(Done callbackResult, Failed callbackError) {
  // Only an empty client id is filled, so one set earlier stays. The request below carries
  // TitleId() either way.
  if (LeaderboardClient::TitleId().empty()) LeaderboardClient::SetTitleId(TitleId());
  sdk::LoginWithCustomIDRequest request;
  request.CustomId = DataLDB::CustomId();
  request.CreateAccount = true;
  request.TitleId = TitleId();
  LeaderboardClient::LoginWithCustomID(request, Plain<sdk::LoginResult>(std::move(callbackResult)),
                                       std::move(callbackError));
}

void Playfab::UpdateDisplayName(const std::string& displayName, Done callbackResult, Failed callbackError) {
  LeaderboardClient::UpdateUserTitleDisplayName({displayName},
                                                Plain<sdk::UpdateUserTitleDisplayNameResult>(std::move(callbackResult)),
                                                std::move(callbackError));
}

void Playfab::UpdateScore(int score, const std::string& nameTable, Done callbackResult, Failed callbackError) {
  sdk::UpdatePlayerStatisticsRequest request;
  // The table's name serves as the statistic's name, the same one GetLeaderboard asks for, so both
  // must be given the same text.
  request.Statistics.push_back({nameTable, score});
  LeaderboardClient::UpdatePlayerStatistics(request, Plain<sdk::UpdatePlayerStatisticsResult>(std::move(callbackResult)),
                                            std::move(callbackError));
}

void Playfab::GetPlayerProfile(std::function<void(const sdk::GetPlayerProfileResult&)> callbackResult,
                               Failed callbackError) {
  LeaderboardClient::GetPlayerProfile({}, std::move(callbackResult), std::move(callbackError));
}

void Playfab::GetLeaderboard(const std::string& nameTable, int startPosition,
                             std::function<void(const sdk::GetLeaderboardResult&)> callbackResult,
                             Failed callbackError) {
  sdk::GetLeaderboardRequest request;
  request.StatisticName = nameTable;
  request.StartPosition = startPosition;
  request.MaxResultsCount = MaxResultsCount;
  request.ProfileConstraints.ShowDisplayName = true;
  request.ProfileConstraints.ShowLocations = true;
  LeaderboardClient::GetLeaderboard(request, std::move(callbackResult), std::move(callbackError));
}
