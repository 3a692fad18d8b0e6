#pragma once
// Where the leaderboard service is: the settings file "leaderboard.json" in the player's data
// directory, e.g. {"host": "https://scores.example.org", "titleId": "GW7A2", "timeoutSeconds": 10}.
// Without a host the game is offline. Only https is accepted, except for a service on this machine
// (localhost, 127.0.0.1, ::1), since the player's login travels with every call.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct LeaderboardSettings {
  static constexpr std::string_view kFileName = "leaderboard.json";
  static constexpr double kDefaultTimeoutSeconds = 10;

  std::string host;     // scheme://host[:port], no path; empty: offline
  std::string titleId;  // empty: the game's own
  double timeoutSeconds = kDefaultTimeoutSeconds;  // per connect, send and receive

  // The settings of a file; a missing file is offline without a word, an unreadable or invalid one
  // is offline with the reason in `error`.
  static LeaderboardSettings Load(const std::string& path, std::string* error);
  // The same from the file's text.
  static LeaderboardSettings Parse(std::string_view json, std::string* error);
  // Why a host cannot be used; none when it can.
  static std::optional<std::string> CheckHost(std::string_view host);
};

}  // namespace sdk
