#pragma once
// One tab of the leaderboard popup: its image shows the active or the inactive sprite.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Image;
}

class LeaderboardTab : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  std::string spriteActive;
  std::string spriteDeactive;

  void SetActive(bool active);
};
