#include "screens/first_purchase.h"

#include "engine/player_prefs.h"
#include "platform/vantlog_helper.h"
#include "screens/player_record.h"

bool FirstPurchase::Log(const std::string& entryId) {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record || !record->isFirstBuyIAP) return false;
  VantlogHelper::logEvent("FirstBuyIAP", {PlayerRecord::LevelTag(), entryId});
  record->isFirstBuyIAP = false;
  PlayerRecord::Save();
  // Flushed at once: a run that ends before the next flush must not log a second first purchase.
  engine::PlayerPrefs::Save();
  return true;
}
