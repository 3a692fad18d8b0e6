/*
 * Reaches the player's stored data through the loaded root, fetched anew on each call; without a
 * root the lookups give null and Save does nothing.
 */
#include "screens/player_record.h"

#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "scene/director.h"

Data::UserData* PlayerRecord::Holder() {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  return root ? root->userdata.get() : nullptr;
}

Data::UserDataRecord* PlayerRecord::Get() {
  Data::UserData* user = Holder();
  return user ? &user->record() : nullptr;
}

void PlayerRecord::Save() {
  if (Data::UserData* user = Holder()) user->SaveContext();
}

std::string PlayerRecord::LevelTag() {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  const Data::Level* level = root ? root->currentLevel : nullptr;
  // A levelNumber of 0 gives "Level_1"; the fallback number is used as it comes, without adding 1.
  return "Level_" + std::to_string(level ? level->levelNumber + 1 : Director::GetLastLevelNumber());
}
