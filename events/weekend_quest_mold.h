#pragma once
// One stage row of the weekend quest card: locked, current (with its progress) or cleared, and its
// two rewards.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "events/weekend_quest_item.h"
#include "scene/sprite_progress_bar.h"

namespace Data {
struct WeekendQuest;
}

class WeekendQuestMold : public engine::Component {
 public:
  engine::Ref<engine::GameObject> unlock;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> clear;
  std::vector<engine::Ref<WeekendQuestItem>> rewards;
  engine::Ref<engine::GameObject> collectRoot;
  engine::Ref<engine::GameObject> collectIcon;
  engine::Ref<engine::TextMesh> collectCount;
  engine::Ref<SpriteProgressBar> progress;

  const Data::WeekendQuest* quest = nullptr;

  void Reset(const Data::WeekendQuest* quest, const std::string& collectSpriteName);
  void SetProgress(const std::string& collectSpriteName);
};
