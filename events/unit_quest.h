#pragma once
// The weekend quest card's stage in progress: its two rewards.

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "events/weekend_quest_item.h"

class UnitQuest : public engine::Component {
 public:
  std::vector<engine::Ref<WeekendQuestItem>> rewards;
  void Reset(const Data::WeekendQuests* weekendQuests);
};
