#pragma once
// The player-wide record of the loaded game data (offers shown, first purchase, stored offer times),
// for the screens that read and write it; none when no data is loaded.

#include <string>

#include "data/user_data.h"
#include "data/user_data_record.h"

class PlayerRecord {
 public:
  static Data::UserData* Holder();
  // The record, or none without data.
  static Data::UserDataRecord* Get();
  // Writes the record under its key (the store is not flushed).
  static void Save();
  // "Level_<n>": the current level's number counted from 1, else the last unlocked level's.
  static std::string LevelTag();
};
