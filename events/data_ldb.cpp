/*
 * Reads and writes the stored keys directly through PlayerPrefs, keeping no copy in memory, with
 * each getter supplying its own default.
 */
#include "events/data_ldb.h"

#include "engine/player_prefs.h"
#include "sdk/device.h"

using engine::PlayerPrefs;

std::string DataLDB::PlayerId() { return PlayerPrefs::GetString(kPlayerIdKey, ""); }

void DataLDB::SetPlayerId(const std::string& id) {
  PlayerPrefs::SetString(kPlayerIdKey, id);
  PlayerPrefs::Save();
}

int DataLDB::CurrentLevel() { return PlayerPrefs::GetInt(kCurrentLevelKey, 0); }

void DataLDB::SetCurrentLevel(int levelNumber) { PlayerPrefs::SetInt(kCurrentLevelKey, levelNumber); }

void DataLDB::RecordClearedLevel(int levelNumber) {
  // The key test lets level 0 be stored: without it, 0 > 0 would fail against the default.
  if (!PlayerPrefs::HasKey(kCurrentLevelKey) || levelNumber > CurrentLevel()) SetCurrentLevel(levelNumber);
}

std::string DataLDB::CustomId() { return PlayerPrefs::GetString(kCustomIdKey, sdk::Device::UniqueIdentifier()); }
