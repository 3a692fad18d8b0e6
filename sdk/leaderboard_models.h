#pragma once
// The requests and replies of the leaderboard service's five calls, as the game fills and reads them,
// and the error every failed call reports. Field names are the ones the service speaks in its JSON.

#include <string>
#include <vector>

namespace sdk {

struct LeaderboardError {
  enum class Kind {
    NotConfigured,     // no service host is set: the game is offline
    Network,           // no answer: no connection, refused, cut off
    Timeout,           // no answer in time
    NotSignedIn,       // a call that needs a session before a login succeeded, or a session the service dropped
    NameNotAvailable,  // the display name belongs to another player
    InvalidName,       // the service refuses the display name itself
    InvalidRequest,    // the service refuses the request
    Server,            // any other error answer of the service
    MalformedReply,    // an answer that is not what the call expects
  };

  Kind kind = Kind::Network;
  int httpStatus = 0;   // 0 when no answer came
  std::string message;  // why, for the log

  // The error's text: its kind, the status when one came, and the message.
  std::string Text() const;
  static const char* KindName(Kind kind);
};

struct LoginWithCustomIDRequest {
  std::string CustomId;
  bool CreateAccount = false;
  std::string TitleId;
};
struct LoginResult {
  std::string PlayerId;
  bool NewlyCreated = false;
};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};
struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};

struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;
};
struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticUpdate> Statistics;
};
struct UpdatePlayerStatisticsResult {};

struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;  // "" when the player has none
};
struct GetPlayerProfileRequest {};
struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowLocations = false;
};
struct GetLeaderboardRequest {
  std::string StatisticName;
  int StartPosition = 0;
  int MaxResultsCount = 10;
  PlayerProfileViewConstraints ProfileConstraints;
};
struct PlayerLeaderboardEntry {
  std::string DisplayName;  // "" when the player has none
  PlayerProfileModel Profile;
  int StatValue = 0;
  int Position = 0;  // 0-based rank
};
struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};

}  // namespace sdk
