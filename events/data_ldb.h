#pragma once
// The leaderboard's stored keys. "PLAYER_ID" is the service's id of the player, stored when the first
// registration has gone through ("" until then). "CURRENT_LEVEL" is the level the statistics send: the
// 0-based number of the highest level cleared, so that replaying an earlier level never lowers the
// player's high level. "CUSTOM_ID" is what the player logs in with; nothing writes it, and without it
// the device's unique identifier is used.

#include <string>
#include <string_view>

class DataLDB {
 public:
  static constexpr std::string_view kPlayerIdKey = "PLAYER_ID";
  static constexpr std::string_view kCurrentLevelKey = "CURRENT_LEVEL";
  static constexpr std::string_view kCustomIdKey = "CUSTOM_ID";

  static std::string PlayerId();
  // Stored and flushed at once: it decides which popup the next opening shows.
  static void SetPlayerId(const std::string& id);

  static int CurrentLevel();
  static void SetCurrentLevel(int levelNumber);
  // On a level clear: keeps the higher of the stored level and the one cleared; not flushed.
  static void RecordClearedLevel(int levelNumber);

  static std::string CustomId();
};
