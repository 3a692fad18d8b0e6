#pragma once
// One row view of the leaderboard popup: rank, name, flag and level of a row, the player's own row
// highlighted and the first three ranks marked.

#include "engine/component.h"
#include "engine/ref.h"
#include "events/leaderboard_user_info.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class LeaderboardItem : public engine::Component {
 public:
  engine::Ref<engine::Text> index;
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> flag;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::GameObject> backgroundNormal, backgroundCurrent;
  engine::Ref<engine::GameObject> backgroundRank1, backgroundRank2, backgroundRank3;
  engine::Ref<engine::GameObject> rank1, rank2, rank3;

  void Init(const LeaderboardUserInfo& info);
};
