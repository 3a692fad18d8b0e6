/*
 * Copies one row into its view's widgets and sets each mark on or off, so a reused view drops its
 * previous row's marks.
 */
#include "events/leaderboard_item.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/data_ldb.h"
#include "events/ultil_lb.h"


void LeaderboardItem::Init(const LeaderboardUserInfo& info) {
  if (index) index->SetText(std::to_string(info.Index));
  if (name) name->SetText(info.Name);
  if (flag) flag->SetSprite(info.Sprite);
  if (level) level->SetText(std::to_string(info.Stat));
  const std::string me = DataLDB::PlayerId();
  // An empty stored id highlights no row, not even one whose own id is empty.
  UltilLB::SetActive(backgroundCurrent, !me.empty() && info.PlayerId == me);
  // Rank 4 and below turn all six rank marks off.
  UltilLB::SetActive(backgroundRank1, info.Index == 1);
  UltilLB::SetActive(backgroundRank2, info.Index == 2);
  UltilLB::SetActive(backgroundRank3, info.Index == 3);
  UltilLB::SetActive(rank1, info.Index == 1);
  UltilLB::SetActive(rank2, info.Index == 2);
  UltilLB::SetActive(rank3, info.Index == 3);
}
